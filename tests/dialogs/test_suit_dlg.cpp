#include "DialogTestSupport.h"

#include "cards/Card.h"
#include "dialogs/ImageButton.h"
#include "dialogs/SuitDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

struct SuitDlgTest : ::testing::Test {
    CSuitDlg dlg;

    void SetUp() override { ASSERT_TRUE(ShowActive(dlg)); }
    CImageButton* Button(int id) { return FindControl<CImageButton>(&dlg, id); }
};

} // namespace

TEST_F(SuitDlgTest, FourPictureButtonsInARowSizedFromTheirImages)
{
    // Touching edge to edge in the middle, one pixel more each way.
    const char* captions[] = {"SPADE", "HEART", "DIAMOND", "CLUB"};
    const int left = Button(1019)->x();
    for (int place = 0; place < 4; ++place) {
        CImageButton* b = Button(1019 + place);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), captions[place]);
        EXPECT_EQ(b->geometry(), QRect(left + 32 * place, 0, 32, 32));
    }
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
    EXPECT_EQ(dlg.width(), std::max(130, CaptionRoom(dlg)));
}

TEST_F(SuitDlgTest, SpadeHasTheFocusAndShowsTheFocusPicture)
{
    EXPECT_TRUE(Button(1019)->hasFocus());
    auto shows = [this](int id, const char* picture) {
        return SamePixels(Button(id)->CurrentImage().toImage(), LoadImage(QString(picture)));
    };
    EXPECT_TRUE(shows(1019, "SPADEF"));
    EXPECT_TRUE(shows(1020, "HEARTU"));
    Button(1022)->setDown(true);
    EXPECT_TRUE(shows(1022, "CLUBD"));
    Button(1019)->setDown(true); // pressed wins over focused
    EXPECT_TRUE(shows(1019, "SPADED"));
    Button(1021)->setEnabled(false);
    EXPECT_TRUE(shows(1021, "DIAMONDX"));
}

TEST_F(SuitDlgTest, TabMovesOnAndSpaceChoosesTheFocusedSuit)
{
    const int expected[] = {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS};
    for (int tabs = 0; tabs < 4; ++tabs) {
        CSuitDlg chooser;
        ASSERT_TRUE(ShowActive(chooser));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), FindControlWidget(&chooser, 1019 + tabs));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_EQ(chooser.result(), QDialog::Accepted);
        EXPECT_EQ(chooser.ChosenSuit(), expected[tabs]);
    }
}

TEST_F(SuitDlgTest, ClickingAButtonChoosesItsSuit)
{
    QTest::mouseClick(Button(1020), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.ChosenSuit(), SUIT_HEARTS);
}

TEST_F(SuitDlgTest, NeverClosesWithoutASuit)
{
    EXPECT_EQ(dlg.ChosenSuit(), -1);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(dlg.isVisible()) << key;
    }
    EXPECT_FALSE(dlg.close());
    dlg.reject();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.ChosenSuit(), -1);
}
