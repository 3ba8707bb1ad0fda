/*
 * Tests the four-button suit chooser through key presses, clicks and window calls, on a dialog
 * that has been shown and made active. The fixture opens one dialog for each test and finds its
 * buttons by control id; the four ids run on from IDC_FIRST_SUIT, so that id plus a place from 0
 * to 3 names a button. Tests that choose a suit several times open a new dialog for each round,
 * because a choice closes it. The outcome is read from visibility, the dialog result and
 * ChosenSuit.
 */
#include "DialogTestSupport.h"

#include "cards/Card.h"
#include "dialogs/ImageButton.h"
#include "dialogs/SuitDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"
#include "resources/dialogs/ControlIds.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

struct SuitDlgTest : ::testing::Test {
    CSuitDlg dlg;

    // Focus belongs to the active window, so the tests that ask for the focus widget need an
    // active dialog first. A failed assertion here makes GoogleTest skip the test body.
    void SetUp() override { ASSERT_TRUE(ShowActive(dlg)); }
    CImageButton* Button(int id) { return FindControl<CImageButton>(&dlg, id); }
};

} // namespace

TEST_F(SuitDlgTest, FourPictureButtonsInARowSizedFromTheirImages)
{
    // Touching edge to edge in the middle, one pixel more each way.
    const char* captions[] = {"SPADE", "HEART", "DIAMOND", "CLUB"};
    const int left = Button(IDC_FIRST_SUIT)->x();
    for (int place = 0; place < 4; ++place) {
        CImageButton* b = Button(IDC_FIRST_SUIT + place);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), captions[place]);
        EXPECT_EQ(b->geometry(), QRect(left + 32 * place, 0, 32, 32));
    }
    // The right margin is two pixels wider than the left: at the least width of 130, left is 0 and
    // 130 - 128 - 0 gives 2.
    EXPECT_EQ(dlg.width() - (left + 4 * 32) - left, 2);
    EXPECT_EQ(dlg.height(), 33);
    EXPECT_EQ(dlg.windowTitle(), "マーク指定");
    EXPECT_FALSE(dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(SuitDlgTest, WideEnoughForTheWholeCaptionBesideTheTitleBarButtons)
{
    // The caption in the title font, and the icon, minimise, maximise and
    // close squares a window manager may put beside it.
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GE(dlg.width(), title.horizontalAdvance("マーク指定") + 4 * title.height());
    // 130 is the four 32-pixel buttons plus 2; a longer caption widens the dialog beyond that.
    EXPECT_EQ(dlg.width(), std::max(130, CaptionRoom(dlg)));
}

TEST_F(SuitDlgTest, SpadeHasTheFocusAndShowsTheFocusPicture)
{
    EXPECT_TRUE(Button(IDC_FIRST_SUIT)->hasFocus());
    auto shows = [this](int id, const char* picture) {
        return SamePixels(Button(id)->CurrentImage().toImage(), LoadImage(QString(picture)));
    };
    EXPECT_TRUE(shows(IDC_FIRST_SUIT, "SPADEF"));
    EXPECT_TRUE(shows(IDC_FIRST_SUIT + 1, "HEARTU"));
    // setDown changes the state without a click, so no suit is chosen and the dialog stays open
    // for the next checks.
    Button(IDC_FIRST_SUIT + 3)->setDown(true);
    EXPECT_TRUE(shows(IDC_FIRST_SUIT + 3, "CLUBD"));
    Button(IDC_FIRST_SUIT)->setDown(true); // pressed wins over focused
    EXPECT_TRUE(shows(IDC_FIRST_SUIT, "SPADED"));
    Button(IDC_FIRST_SUIT + 2)->setEnabled(false);
    EXPECT_TRUE(shows(IDC_FIRST_SUIT + 2, "DIAMONDX"));
}

TEST_F(SuitDlgTest, TabMovesOnAndSpaceChoosesTheFocusedSuit)
{
    const int expected[] = {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS};
    for (int tabs = 0; tabs < 4; ++tabs) {
        CSuitDlg chooser;
        ASSERT_TRUE(ShowActive(chooser));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(&chooser, IDC_FIRST_SUIT + tabs));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        EXPECT_EQ(chooser.ChosenSuit(), expected[tabs]);
    }
}

// The arrows go round the row either way; Return or Enter choose as Space.
TEST_F(SuitDlgTest, ArrowsMoveTheFocusAndReturnChoosesTheFocusedSuit)
{
    struct Case {
        std::vector<Qt::Key> moves;
        Qt::Key choose;
        int suit;
    };
    // The focus place counts from the spade at 0, modulo 4: Tab and three Rights give 1, 2, 3 and
    // then 0, the spade again.
    const Case cases[] = {
        {{Qt::Key_Right}, Qt::Key_Return, SUIT_HEARTS},
        {{Qt::Key_Down, Qt::Key_Down}, Qt::Key_Enter, SUIT_DIAMONDS},
        {{Qt::Key_Left}, Qt::Key_Return, SUIT_CLUBS}, // from the spade round to the club
        {{Qt::Key_Right, Qt::Key_Up}, Qt::Key_Space, SUIT_SPADES},
        {{Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, Qt::Key_Return, SUIT_SPADES},
    };
    for (const Case& c : cases) {
        CSuitDlg chooser;
        ASSERT_TRUE(ShowActive(chooser));
        // The focus widget is asked for again at each press, since the key before has moved it.
        for (Qt::Key key : c.moves)
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), c.choose);
        EXPECT_FALSE(chooser.isVisible()) << c.suit;
        EXPECT_EQ(chooser.ChosenSuit(), c.suit);
    }
}

TEST_F(SuitDlgTest, ButtonsAreReadByTheirSuitsName)
{
    const char* names[] = {"スペード", "ハート", "ダイヤ", "クラブ"};
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(Button(IDC_FIRST_SUIT + place)->accessibleName(), names[place]);
}

TEST_F(SuitDlgTest, ClickingAButtonChoosesItsSuit)
{
    QTest::mouseClick(Button(IDC_FIRST_SUIT + 1), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.ChosenSuit(), SUIT_HEARTS);
}

TEST_F(SuitDlgTest, NeverClosesWithoutASuit)
{
    EXPECT_EQ(dlg.ChosenSuit(), -1);
    // QDialog normally rejects itself on Escape; here the key must leave it open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
    // Return and Enter choose the focused suit; with the focus elsewhere
    // they close nothing.
    dlg.setFocus();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&dlg, key);
        EXPECT_TRUE(dlg.isVisible()) << key;
    }
    // close() returns false when the widget refuses the close event; reject() is a separate way
    // out that hides an ordinary dialog, so both are tried.
    EXPECT_FALSE(dlg.close());
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.ChosenSuit(), -1);
}
