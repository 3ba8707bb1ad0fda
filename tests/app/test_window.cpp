/*
 * Drives the whole program through its main window with keys, clicks and commands, then checks
 * what the window, the document and the stored settings hold. Tests on WindowTest call Start,
 * often with a function that alters the settings the program opens with, then act and let the
 * event loop run until the effect shows. Modal dialogs block the call that opens them, so a test
 * either queues a timer beforehand that works the dialog from inside its loop, or wraps the call
 * in AnsweringModals. A test that starts the program twice destroys the first one in between.
 */
#include "ProgramFixture.h"
#include "tests/support/GatedSearch.h"

#include "resources/ResourceIds.h"
#include "app/HelpWindow.h"
#include "dialogs/AnimationDlg.h"
#include "table/PaintResources.h"

#include "translations/UiLanguage.h"

#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

struct WindowTest : ProgramFixture {
    // The game's clock stands still in these tests, so a pause counted on it cannot run out just
    // because the machine is slow. Tests that need the pause over call PassThePause.
    WindowTest() { stillClock = true; }

    // Panes 1 and 2, the ones of a fixed width.
    std::vector<QLabel*> SizedPanes() const
    {
        // A fixed width also sets the maximum width, while a pane free to stretch keeps
        // QWIDGETSIZE_MAX; that tells them apart. The callers count on the order found: the move
        // number's pane at index 0, the name's pane at index 1.
        std::vector<QLabel*> panes;
        for (QLabel* pane : Frame()->statusBar()->findChildren<QLabel*>())
            if (pane->maximumWidth() < QWIDGETSIZE_MAX)
                panes.push_back(pane);
        return panes;
    }
};

// Returns the first card in hand order that fits, or null when none does. The pile still owns the
// card, so the pointer is only borrowed.
CCard* FindCard(const CCardPile& hand, const std::function<bool(const CCard&)>& fits)
{
    for (const auto& card : hand)
        if (fits(*card))
            return card.get();
    return nullptr;
}

// Copies the card numbers in pile order. Two such copies taken around an action are equal only if
// neither the cards nor their order changed.
std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> out;
    for (const auto& card : pile)
        out.push_back(card->Number);
    return out;
}

} // namespace

TEST_F(WindowTest, StartsWithCaptionLeaderAndCommandStates)
{
    Start();
    EXPECT_EQ(Frame()->windowTitle().toStdString(), "#1 - Zelvine(ゼルヴィン)");
    EXPECT_EQ(Pane(2), Doc().Seat(Doc().CurSeat).Name + "がﾘｰﾄﾞ");
    EXPECT_EQ(Pane(1), "");
    EXPECT_EQ(Pane(0), " ");
    EXPECT_EQ(App().bPlaying, 0);
    EXPECT_EQ(Human().Hand.GetCount(), 5);

    // The ticks and greyed items expected here come from the settings of an untouched start; Start
    // takes no function here, so nothing is overridden.
    const auto state = [this](int id) { return Frame()->Action(id); };
    EXPECT_TRUE(state(ID_GAME_START)->isEnabled());
    EXPECT_FALSE(state(ID_EDIT_PASTE)->isEnabled());
    EXPECT_TRUE(state(ID_VIEW_SORT)->isChecked());
    EXPECT_TRUE(state(ID_VIEW_HINT)->isChecked());
    EXPECT_FALSE(state(ID_GAME_AUTOSTART)->isChecked());
    EXPECT_TRUE(state(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(state(ID_VIEW_STATUS_BAR)->isChecked());

    // The prompt of the item under the pointer goes to pane 0.
    state(ID_GAME_SCORE)->showStatusText(Frame());
    EXPECT_EQ(Pane(0), "得点一覧表の表示");
}

// The pointer over a greyed item shows its prompt like over any other; the
// item still cannot be chosen.
TEST_F(WindowTest, GreyedMenuItemShowsItsPromptUnderThePointer)
{
    Start();
    // Starting play greys the Start item, which gives the test a disabled item in an otherwise
    // ordinary menu.
    QTest::keyClick(Frame(), Qt::Key_F2);
    QAction* start = Frame()->Action(ID_GAME_START);
    ASSERT_FALSE(start->isEnabled());

    QMenuBar* bar = Frame()->menuBar();
    QAction* game = bar->actions().first();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game).center());
    QMenu* menu = game->menu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The prompt follows the pointer once the menu has heard of it.
    const auto hover = [&](QAction* item, const std::string& prompt) {
        // The result of the wait is dropped on purpose: the pane's text is returned either way, so
        // a prompt that never came fails the caller's comparison and prints what the pane held
        // instead.
        QTest::mouseMove(menu, menu->actionGeometry(item).center());
        WaitUntil([&] { return Pane(0) == prompt; }, 2000);
        return Pane(0);
    };
    EXPECT_EQ(hover(Frame()->Action(ID_GAME_SCORE), "得点一覧表の表示"), "得点一覧表の表示");
    EXPECT_EQ(hover(start, "ゲームをスタート"), "ゲームをスタート");

    // The pointer still rests on the greyed item from the last hover, so both ways of choosing it
    // are tried, the click and the Return key. Neither may raise CommandRequested.
    int requested = 0;
    QObject::connect(Frame(), &CMainFrame::CommandRequested, [&](int) { ++requested; });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(start).center());
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_EQ(requested, 0);
    menu->close();
}

TEST_F(WindowTest, WindowSizedFromSettingsCentredWithBarsAsLaidDown)
{
    Start();
    // The whole window, frame included.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The wanted size is 954 by 720, cut to the free area of the screen: on one 800 pixels wide
    // and 600 high, the window is expected to be 800 by 600 and to fill it.
    const QSize expected(std::min(954, screen.width()), std::min(720, screen.height()));
    EXPECT_EQ(Frame()->frameGeometry(), QRect(QPoint((screen.width() - expected.width()) / 2,
                                                     (screen.height() - expected.height()) / 2), expected));
    // minimumSize leaves the frame out, so the frame's share is added before comparing. With a
    // frame adding 10 by 30 pixels, the minimum has to be 626 by 450 for the outer window to stop
    // at 636 by 480.
    EXPECT_EQ(Frame()->minimumSize() + Frame()->frameGeometry().size() - Frame()->size(), QSize(636, 480));

    // Separators are noted as 0 and buttons by the command id in their action's data, so one
    // comparison covers the buttons, their order and their grouping.
    std::vector<int> toolSlots;
    for (QAction* a : Frame()->ToolBar()->actions())
        toolSlots.push_back(a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(toolSlots, (std::vector<int>{ID_GAME_START, 0, ID_GAME_PLAYERS, ID_GAME_RULES, ID_GAME_SCORE, 0, ID_APP_ABOUT}));
    for (QAction* a : Frame()->ToolBar()->actions())
        EXPECT_TRUE(a->isSeparator() || !a->icon().isNull());
    // The window icon follows the first picture of the table.
    ASSERT_TRUE(WaitUntil([this] { return !Frame()->windowIcon().isNull(); }));
    EXPECT_TRUE(Frame()->windowIcon().availableSizes().contains(QSize(64, 64)));

    const std::vector<QLabel*> panes = SizedPanes();
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_GE(panes[0]->width(), 7 * program->AvgCharWidth());
    EXPECT_GE(panes[1]->width(), 22 * program->AvgCharWidth());
}

// Every text panes 1 and 2 are given fits in the font they show it with:
// each move number, and names of twelve Shift-JIS bytes made of any one
// character of a kind, with either suffix.
namespace {
// Puts each text into the pane and compares the width the label would like with the width it has.
// The panes have a fixed width, so a long text cannot widen them and hide a misfit. The panes are
// left showing the last text tried.
void ExpectEveryTextFits(const std::vector<QLabel*>& panes)
{
    ASSERT_EQ(panes.size(), 2u);
    const auto fits = [](QLabel* pane, const QString& text) {
        pane->setText(text);
        return pane->sizeHint().width() <= pane->width();
    };
    for (int move = 1; move <= 52; ++move)
        EXPECT_TRUE(fits(panes[0], QString("%1番手").arg(move))) << move;

    // Twelve Shift-JIS bytes are twelve characters of ASCII or half-width katakana, but only six
    // of the double-byte samples. That makes 95 + 63 + 8 = 166 names, and with the two suffixes
    // 332 texts for the second pane.
    std::vector<QString> names;
    for (char32_t c = 0x20; c <= 0x7E; ++c)
        names.push_back(QString::fromUcs4(&c, 1).repeated(12));
    for (char32_t c = 0xFF61; c <= 0xFF9F; ++c)
        names.push_back(QString::fromUcs4(&c, 1).repeated(12));
    for (const char* sample : {"あ", "ヴ", "ー", "Ｗ", "＠", "漢", "鬱", "龍"})
        names.push_back(QString::fromUtf8(sample).repeated(6));
    for (const QString& name : names)
        for (const char* suffix : {"がﾘｰﾄﾞ", "の番"})
            EXPECT_TRUE(fits(panes[1], name + QString::fromUtf8(suffix))) << (name + suffix).toStdString();
}
} // namespace

TEST_F(WindowTest, StatusPanesHoldTheWidestMoveNumberAndNameWithTheirSuffixes)
{
    Start();
    ExpectEveryTextFits(SizedPanes());
}

// The panes open as wide as their likely widest texts and are measured
// against every text once painted: panes too narrow at the start (a font
// whose widest character is none of the likely ones) get their full width.
TEST(MainFrame, StatusPanesAreMeasuredAgainstEveryTextOncePainted)
{
    // Builds the main frame alone, with a plain widget in place of the table, so that the pane
    // widths can be spoiled before the first paint.
    CMemorySettings store;
    CMainFrame frame(store, QFontMetrics(QApplication::font()).averageCharWidth(), {}, new QWidget);
    std::vector<QLabel*> panes;
    for (QLabel* pane : frame.statusBar()->findChildren<QLabel*>())
        if (pane->maximumWidth() < QWIDGETSIZE_MAX)
            panes.push_back(pane);
    ASSERT_EQ(panes.size(), 2u);
    // This has to come after the panes were gathered and before the frame is shown. One pixel is
    // too narrow for any text, so a width above 1 later shows that the panes were measured again.
    for (QLabel* pane : panes)
        pane->setFixedWidth(1);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return panes[0]->width() > 1 && panes[1]->width() > 1; }, 10000));
    ExpectEveryTextFits(panes);
}

TEST_F(WindowTest, StoredSizeBelowMinimumOpensAtMinimum)
{
    // Both stored values lie below the minimum of 636 by 480, so width and height must each be
    // raised.
    Start(7, [](CMemorySettings& s) {
        s.WriteInt("View", "WndWidth", 500);
        s.WriteInt("View", "WndHeight", 300);
    });
    EXPECT_EQ(Frame()->frameGeometry().size(), QSize(636, 480));
}

TEST_F(WindowTest, StartKeyBeginsPlayOnceAndGreysItself)
{
    Start();
    // The name is read before the key is pressed. Starting must leave the same seat to move and
    // change only the suffix behind its name.
    const std::string leader = Doc().Seat(Doc().CurSeat).Name;
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_EQ(App().bPlaying, 1);
    EXPECT_EQ(Pane(1), "1番手");
    EXPECT_EQ(Pane(2), leader + "の番");
    EXPECT_FALSE(Frame()->Action(ID_GAME_START)->isEnabled());
}

TEST_F(WindowTest, ClicksBeforeStartDoNothing)
{
    Start();
    const auto before = Numbers(Human().Hand);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        Click(button, OnCard(*Human().Hand.At(0)));
    EXPECT_EQ(Numbers(Human().Hand), before);
    EXPECT_TRUE(Doc().Centre.IsEmpty());
    EXPECT_TRUE(Human().OwnPile.IsEmpty());
}

TEST_F(WindowTest, LeftClickPlaysFaceUpRightClickPutsTheTopCardDown)
{
    Start();
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());

    // Where two cards overlap the press goes to the later one.
    CCard* under = Human().Hand.At(0);
    // The press lands 30 pixels into the earlier card, where the later one already lies on top, so
    // the later card must be the one put down. Both pointers are used after the move, which relies
    // on a card staying the same object when it changes piles.
    CCard* over = Human().Hand.At(1);
    AnsweringModals([&] { Click(Qt::RightButton, QPoint(under->Pos.x + 30, under->Pos.y + 48)); });
    ASSERT_EQ(Human().OwnPile.GetCount(), 1);
    EXPECT_TRUE(Human().OwnPile.Contains(over));
    EXPECT_EQ(over->bFaceUp, 0);
    EXPECT_TRUE(Human().Hand.Contains(under));

    CCard* legal = nullptr;
    // A hand without a playable card gives one up face down and tries again on the next turn.
    // Twelve turns bound the search, and the check after the loop stops the test if none turned
    // up.
    for (int turn = 0; turn < 12 && !legal; ++turn) {
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
        legal = FindCard(Human().Hand, [&](const CCard& c) { return Doc().IsLegalPlay(c); });
        if (!legal)
            Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    }
    ASSERT_NE(legal, nullptr);
    AnsweringModals([&] { Click(Qt::LeftButton, OnCard(*legal)); });
    EXPECT_TRUE(Doc().Centre.Contains(legal));
    EXPECT_EQ(legal->bFaceUp, 1);
}

TEST_F(WindowTest, IllegalCardStaysAndRepeatedPressOfDoubleClickPlaysNothing)
{
    Start();
    QTest::keyClick(Frame(), Qt::Key_F2);
    // Play face down until the hand holds a card the centre refuses.
    CCard* illegal = nullptr;
    for (int turn = 0; turn < 12 && !illegal; ++turn) {
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
        illegal = FindCard(Human().Hand, [&](const CCard& c) { return !Doc().IsLegalPlay(c); });
        if (!illegal)
            Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    }
    ASSERT_NE(illegal, nullptr);
    const auto hand = Numbers(Human().Hand);
    // A refused card must cost nothing: the hand keeps its cards in their order and the turn stays
    // with the human.
    Click(Qt::LeftButton, OnCard(*illegal));
    EXPECT_EQ(Numbers(Human().Hand), hand);
    EXPECT_EQ(Doc().CurSeat, kHumanSeat);

    // A double click on a card: the first press puts it down, the second
    // (reported as a double click) must not put down the next one.
    const int ownBefore = Human().OwnPile.GetCount();
    const QPoint at = View()->mapTo(Frame(), OnCard(*Human().Hand.At(0)));
    // Sent to the native window, the presses go through Qt's own input handling, which turns the
    // second into a double click. The position is therefore given in the frame's coordinates, not
    // the view's. With two cards in the own pile before, three are expected after, not four.
    AnsweringModals([&] { QTest::mouseDClick(Frame()->windowHandle(), Qt::RightButton, {}, at); });
    EXPECT_EQ(Human().OwnPile.GetCount(), ownBefore + 1);
}

TEST_F(WindowTest, PressBesideTheHandAsksForTheHintOnlyWhileItIsOn)
{
    Start();
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    program->OnCommand(ID_VIEW_HINT); // off: clears the marks at once
    EXPECT_FALSE(Frame()->Action(ID_VIEW_HINT)->isChecked());
    for (const auto& c : Human().Hand)
        EXPECT_EQ(c->Hint, HINT_NONE);
    const auto marked = [this] {
        return FindCard(Human().Hand, [](const CCard& c) { return c.Hint != HINT_NONE; }) != nullptr;
    };
    // The deck serves as a place beside the hand. A press ten pixels inside it hits no card of the
    // human's, so it can ask for a hint but cannot play.
    const CRect deck = Doc().Deck.GetPileRect(false);
    Click(Qt::LeftButton, QPoint(deck.left + 10, deck.top + 10));
    EXPECT_FALSE(marked());

    program->OnCommand(ID_VIEW_HINT);
    EXPECT_FALSE(marked()); // turning it on shows nothing yet
    const auto hand = Numbers(Human().Hand);
    // With the hint on, the marks must be there as soon as the press returns, without the pause
    // passing. Asking costs no turn and moves no card.
    Click(Qt::RightButton, QPoint(deck.left + 10, deck.top + 10));
    EXPECT_TRUE(marked());
    EXPECT_EQ(Numbers(Human().Hand), hand);
    EXPECT_EQ(Doc().CurSeat, kHumanSeat);
}

TEST_F(WindowTest, ComputerWaitsOutThePauseAndNeverMovesBehindADialog)
{
    Start();
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_NE(Doc().CurSeat, kHumanSeat);
    // The move number shows whether any seat has moved since, and the tick of the last move is
    // where the pause is counted from.
    const unsigned moveNo = Doc().MoveNo;
    const uint32_t moved = Doc().App().LastMoveTick;

    // The dialog opens during the pause, and the pause ends on the game's
    // clock while it is open; its event loop runs timers. The turn timer
    // looks, finds the dialog in front and looks again a while later.
    bool stillWaiting = false;
    // Both timers are queued before the event loop runs. The first blocks inside OnCommand while
    // the dialog is open, so the second runs in the dialog's own loop and can watch the game from
    // there.
    QTimer::singleShot(0, [&] { program->OnCommand(ID_VIEW_ANIMATION); });
    QTimer::singleShot(0, [&] {
        const auto dialogUp = [] { return qobject_cast<CAnimationDlg*>(QApplication::activeModalWidget()) != nullptr; };
        const bool up = QTest::qWaitFor(dialogUp, 5000);
        PassThePause();
        // Once the pause has passed, time remaining on the timer means that it fired, held the
        // move back and was set again. Without this check an unchanged move number could merely
        // mean that the timer had not looked yet.
        const bool looked = QTest::qWaitFor([this] { return program->Turns().RemainingMs() > 0; }, 5000);
        stillWaiting = up && looked && Doc().MoveNo == moveNo && dialogUp();
        // The dialog is dismissed whatever the checks found. Left open, it would keep the call
        // that opened it from returning.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    ASSERT_TRUE(WaitUntil([&] { return Doc().MoveNo != moveNo; }, 5000));
    EXPECT_TRUE(stillWaiting);
    EXPECT_GT(Doc().App().LastMoveTick - moved, 200u);

    // Without a dialog the next computer move comes after the 200 ms pause,
    // counted on the game's own clock from the move before.
    if (Doc().CurSeat != kHumanSeat) {
        const unsigned next = Doc().MoveNo;
        const uint32_t lastMove = Doc().App().LastMoveTick;
        ASSERT_TRUE(WaitUntil([&] { return Doc().MoveNo != next; }, 5000));
        EXPECT_GT(Doc().App().LastMoveTick - lastMove, 200u);
    }
}

TEST_F(WindowTest, TimerSleepsThroughThePauseAndStopsBetweenDeals)
{
    // The setting of 10 gives the 2-second pause, long enough to tell one long timer from a row of
    // short ones. The limit of 1500 ms below leaves half a second for a slow machine.
    Start(7, [](CMemorySettings& s) { s.WriteInt("View", "ThinkingTime", 10); });
    EXPECT_FALSE(program->Turns().IsArmed());
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_NE(Doc().CurSeat, kHumanSeat);
    // One timer for the whole 2-second pause, not a short poll: the game's
    // clock stands still, so all of it is ahead (with room for a slow,
    // loaded machine between the click and this line).
    EXPECT_TRUE(program->Turns().IsArmed());
    EXPECT_GT(program->Turns().RemainingMs(), 1500);
}

TEST_F(WindowTest, TogglesTickTheirItemsAndSortingSortsAtOnce)
{
    Start(7, [](CMemorySettings& s) { s.WriteInt("View", "bSort", 0); });
    EXPECT_FALSE(Frame()->Action(ID_VIEW_SORT)->isChecked());
    program->OnCommand(ID_VIEW_SORT);
    EXPECT_TRUE(Frame()->Action(ID_VIEW_SORT)->isChecked());
    // Either direction counts as sorted: 40, 22, 7 passes the check on the reversed range and 7,
    // 22, 40 the other one. A hand left in a mixed order fails both.
    auto sorted = Numbers(Human().Hand);
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend()) || std::is_sorted(sorted.begin(), sorted.end()));

    program->OnCommand(ID_GAME_AUTOSTART);
    EXPECT_TRUE(Frame()->Action(ID_GAME_AUTOSTART)->isChecked());
    EXPECT_EQ(App().Opt.bAutoStart, 1);

    program->OnCommand(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(Frame()->ToolBar()->isVisible());
    EXPECT_FALSE(Frame()->Action(ID_VIEW_TOOLBAR)->isChecked());
    program->OnCommand(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(Frame()->statusBar()->isVisible());
    EXPECT_FALSE(Frame()->Action(ID_VIEW_STATUS_BAR)->isChecked());
}

TEST_F(WindowTest, ResizeRelaysTheTableAndRepaintsIt)
{
    Start();
    QTest::keyClick(Frame(), Qt::Key_F2);
    Frame()->resize(800, 560);
    // The size is read only once the painted picture matches the view. The positions checked next
    // follow from it: a view of 800 by 500 puts the first card at (280, 370) and the right edge of
    // seat 2 at 796.
    ASSERT_TRUE(WaitUntil([this] { return View()->Picture().deviceIndependentSize().toSize() == View()->size() && View()->width() > 700; }));
    const int cx = View()->width();
    const int cy = View()->height();
    EXPECT_EQ(Human().Hand.At(0)->Pos.x, (cx - 240) / 2);
    EXPECT_EQ(Human().Hand.At(0)->Pos.y, cy - 130);
    EXPECT_EQ(Doc().Seat(2).Area.right, cx - 4);
    // The table colour fills the corner, and the human's top card shows
    // its black outline where it now lies, once the view has repainted.
    const CCard& top = *Human().Hand.TopCard();
    QImage shown;
    // The wait goes through the same pixels as the checks after it, which then report the actual
    // colour if it ran out. A card is 71 pixels wide and 96 high, so the point 70 across and 48
    // down is in the last column of the top card, where no other card of the hand covers it.
    WaitUntil([&] {
        shown = View()->grab().toImage();
        return shown.pixelColor(1, 1) == program->Images().TableColor()
               && shown.pixelColor(top.Pos.x + 70, top.Pos.y + 48) == QColor(Qt::black);
    }, 2000);
    EXPECT_EQ(shown.pixelColor(1, 1), program->Images().TableColor());
    EXPECT_EQ(shown.pixelColor(top.Pos.x + 70, top.Pos.y + 48), QColor(Qt::black));
}

TEST_F(WindowTest, PasteIsEnabledOnlyForBackElevenWithAnImage)
{
    // The picture is larger than a card back, with one marked pixel in the last corner that is
    // kept and one in the first column that is not. Together they show that the paste cuts from
    // the top left; scaling would move or blend both marks.
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    picture.setPixelColor(70, 95, QColor(200, 0, 0)); // last pixel kept
    picture.setPixelColor(71, 20, QColor(0, 0, 200)); // cut off
    QGuiApplication::clipboard()->setImage(picture);

    Start(7, [](CMemorySettings& s) { s.WriteInt("View", "CurBackID", 0); });
    EXPECT_FALSE(Frame()->Action(ID_EDIT_PASTE)->isEnabled());
    program.reset();

    Start(7, [](CMemorySettings& s) { s.WriteInt("View", "CurBackID", 11); });
    EXPECT_TRUE(Frame()->Action(ID_EDIT_PASTE)->isEnabled());
    QTest::keyClick(Frame(), Qt::Key_Insert, Qt::ShiftModifier);
    const QImage& back = program->Images().CustomBack();
    EXPECT_EQ(back.size(), QSize(71, 96));
    EXPECT_EQ(back.pixelColor(35, 40), QColor(10, 200, 30));
    EXPECT_EQ(back.pixelColor(70, 95), QColor(200, 0, 0));
    // Column 70 still has the background colour, so the blue pixel of column 71 was left out and
    // not pushed inward.
    EXPECT_EQ(back.pixelColor(70, 20), QColor(10, 200, 30));

    // Every face-down card shows it, once repainted: the middle of the
    // deck's top card.
    const CCard& deckTop = *Doc().Deck.TopCard();
    const auto deckMiddle = [&] { return View()->grab().toImage().pixelColor(deckTop.Pos.x + 35, deckTop.Pos.y + 40); };
    WaitUntil([&] { return deckMiddle() == QColor(10, 200, 30); }, 2000);
    EXPECT_EQ(deckMiddle(), QColor(10, 200, 30));

    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Frame()->Action(ID_EDIT_PASTE)->isEnabled());
}

// Clipboard contents that count every question put to them: what they
// offer, whether they offer a type, and their data.
class CCountingMimeData : public QMimeData {
public:
    QStringList formats() const override
    {
        ++questions;
        return QMimeData::formats();
    }
    bool hasFormat(const QString& type) const override
    {
        ++questions;
        return QMimeData::hasFormat(type);
    }
    // The counter is mutable because the functions that raise it are const. QMimeData's hasFormat
    // itself calls formats, so one question may count twice; compare totals taken before and
    // after, not exact numbers.
    mutable int questions = 0;

protected:
    QVariant retrieveData(const QString& type, QMetaType wanted) const override
    {
        ++questions;
        return QMimeData::retrieveData(type, wanted);
    }
};

// Another program's clipboard may take seconds to answer: the paste
// command's state is asked once when the contents change, never per event.
TEST_F(WindowTest, PlayAndCommandStatesDoNotAskTheClipboard)
{
    auto* offered = new CCountingMimeData; // the clipboard's from here on
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    offered->setImageData(picture);
    QGuiApplication::clipboard()->setMimeData(offered);

    Start(7, [](CMemorySettings& s) { s.WriteInt("View", "CurBackID", 11); });
    EXPECT_TRUE(Frame()->Action(ID_EDIT_PASTE)->isEnabled());
    // The start itself asks the clipboard, so counting begins after it.
    const int asked = offered->questions;

    QTest::keyClick(Frame(), Qt::Key_F2);
    WaitForHumanTurn();
    for (int event = 0; event < 5; ++event) {
        QTest::mouseMove(View(), QPoint(10 + event, 10));
        program->AfterEvent();
    }
    // The counter must be read before the contents are replaced below. The clipboard owns the
    // object and may delete it then, so the pointer must not be used after that.
    EXPECT_EQ(offered->questions, asked);
    EXPECT_TRUE(Frame()->Action(ID_EDIT_PASTE)->isEnabled());

    // A change is followed at once.
    QGuiApplication::clipboard()->setText("no picture");
    EXPECT_FALSE(Frame()->Action(ID_EDIT_PASTE)->isEnabled());
    QGuiApplication::clipboard()->clear();
}

TEST_F(WindowTest, HelpContentsAndHowToUseHelpOpenTheirPages)
{
    Start();
    QTest::keyClick(Frame(), Qt::Key_F1);
    ASSERT_NE(program->Help(), nullptr);
    EXPECT_TRUE(program->Help()->isVisible());
    EXPECT_EQ(program->Help()->CurrentPage(), "index.html");
    program->OnCommand(ID_HELP_USING);
    EXPECT_EQ(program->Help()->CurrentPage(), "usinghelp.html");
}

TEST_F(WindowTest, RulesAndPlayersOkRestartTheMatchAtDealOne)
{
    for (int command : {ID_GAME_RULES, ID_GAME_PLAYERS}) {
        SCOPED_TRACE(command);
        Start();
        // The deal number and the score are planted by hand, so finding 1 and 0 after OK can only
        // come from a match begun anew.
        App().DealNo = 4;
        Doc().Seat(0).DealScore[0] = 17;
        AnsweringModals([&] { program->OnCommand(command); });
        EXPECT_EQ(App().DealNo, 1u);
        EXPECT_EQ(Doc().Seat(0).DealScore[0], 0u);
        EXPECT_EQ(Frame()->windowTitle().toStdString(), "#1 - Zelvine(ゼルヴィン)");
        program.reset();
    }
}

TEST_F(WindowTest, ClosingStoresSizeBarsSeatsAndOptionsForTheNextStart)
{
    Start();
    Frame()->resize(700, 500);
    // The resize sets the inside of the window, but the size stored is that of the whole window
    // with its frame, so that one is kept for comparing.
    const QSize outer = Frame()->frameGeometry().size();
    program->OnCommand(ID_VIEW_TOOLBAR);
    program->OnCommand(ID_VIEW_HINT);
    Doc().Seat(0).Name = "<b>はな</b>";
    program->OnCommand(ID_APP_EXIT);
    ASSERT_TRUE(program->Ended());
    // The fallback values differ from the expected ones: a missing Advise would read as 1 and
    // fail, not pass as the 0 looked for.
    EXPECT_EQ(store->ReadInt("View", "WndWidth", 0), outer.width());
    EXPECT_EQ(store->ReadInt("View", "WndHeight", 0), outer.height());
    EXPECT_EQ(store->ReadInt("View", "Advise", 1), 0);
    EXPECT_EQ(store->ReadText("Players", "Player1", ""), "<b>はな</b>");

    // The settings are copied before the second start, whose function puts them in place of the
    // new store's contents. The name with markup in it must come back letter for letter.
    CMemorySettings saved = *store;
    program.reset();
    Start(7, [&](CMemorySettings& s) { s = saved; });
    EXPECT_EQ(Frame()->frameGeometry().size(), outer);
    EXPECT_FALSE(Frame()->ToolBar()->isVisible());
    EXPECT_FALSE(Frame()->Action(ID_VIEW_HINT)->isChecked());
    EXPECT_EQ(Doc().Seat(0).Name, "<b>はな</b>");
}

TEST_F(WindowTest, HintAppearsAfterThePauseOnTheHumansTurnWithoutAClick)
{
    Start();
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    // A move of the human's own comes first, so the pause checked below is one that began during
    // play. No press follows it: the hint must come from the turn timer.
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    const auto marked = [this] {
        return FindCard(Human().Hand, [](const CCard& c) { return c.Hint != HINT_NONE; }) != nullptr;
    };
    // The pause has not passed on the game's clock: no hint yet.
    EXPECT_FALSE(marked());
    PassThePause();
    EXPECT_TRUE(WaitUntil(marked, 2000));
    EXPECT_TRUE(program->Turns().IsWaitingForInput());
}

TEST_F(WindowTest, ColourDialogTakesAndGivesTheSixteenCustomColours)
{
    // Colours are stored as whole numbers with red in the lowest byte: 255 is pure red, 65280 pure
    // green and 16711680 pure blue. The first and last entries are checked in the dialog, which
    // shows that the order holds across the list.
    Start(7, [](CMemorySettings& s) { s.WriteText("View", "CustomColor", "255,65280,0,0,0,0,0,0,0,0,0,0,0,0,0,16711680,"); });
    bool seen = false;
    // The timer has to be set first, because OnCommand does not return until the dialog closes. If
    // no colour dialog is up when it fires, seen stays false.
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = QColorDialog::customColor(0) == QColor(255, 0, 0) && QColorDialog::customColor(15) == QColor(0, 0, 255);
        QColorDialog::setCustomColor(3, QColor(1, 2, 3));
        dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
        dialog->accept();
    });
    program->OnCommand(ID_VIEW_BKCOLOR);
    EXPECT_TRUE(seen);
    // The colour with red 0x10, green 0x20 and blue 0x30 is stored as 0x00302010, blue highest. In
    // the same way (1, 2, 3) becomes 0x00030201, while an entry that was not touched keeps its
    // value.
    EXPECT_EQ(App().Opt.BkGndColor, 0x00302010u);
    EXPECT_EQ(App().Opt.CustomColor[3], 0x00030201u);
    EXPECT_EQ(App().Opt.CustomColor[1], 0x0000FF00u);
    EXPECT_EQ(program->Images().TableColor(), QColor(0x10, 0x20, 0x30));

    // Cancel changes nothing.
    QTimer::singleShot(50, [] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            dialog->setCurrentColor(Qt::red);
            dialog->reject();
        }
    });
    program->OnCommand(ID_VIEW_BKCOLOR);
    EXPECT_EQ(App().Opt.BkGndColor, 0x00302010u);
}

// Qt's own dialogs and buttons speak the program's language: the match-end
// question and the colour dialog.
TEST_F(WindowTest, QtsOwnTextsAreJapanese)
{
    // The language is set before the program starts, so the texts made at the start are already in
    // it.
    UiLanguage::Use(*qApp, QString::fromLatin1(UiLanguage::kNative));
    Start();
    QString yes, no, message;
    // The texts are copied while the box is open, since its buttons may be gone once the question
    // returns. Pressing No ends the question and makes AskPlayAgain return false.
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            yes = box->button(QMessageBox::Yes)->text();
            no = box->button(QMessageBox::No)->text();
            box->button(QMessageBox::No)->click();
        }
    });
    EXPECT_FALSE(program->AskPlayAgain(1));
    EXPECT_EQ(message.toStdString(), Doc().Seat(1).Name + "の勝ちです。\nもう一度遊びますか？");
    EXPECT_EQ(yes.toStdString(), "はい(&Y)");
    EXPECT_EQ(no.toStdString(), "いいえ(&N)");

    QString title, cancel;
    QTimer::singleShot(50, [&] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            cancel = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
            dialog->reject();
        }
    });
    program->OnCommand(ID_VIEW_BKCOLOR);
    EXPECT_EQ(title.toStdString(), "色を選択");
    EXPECT_EQ(cancel.toStdString(), "キャンセル");
}

TEST_F(WindowTest, EndOfTheDesktopSessionWritesEverythingWithoutEnding)
{
    Start();
    Frame()->resize(800, 500);
    program->OnCommand(ID_VIEW_SORT);
    program->CommitData();
    EXPECT_FALSE(program->Ended());
    EXPECT_EQ(store->ReadInt("View", "WndHeight", 0), Frame()->frameGeometry().height());
    // Sorting is on at an untouched start, so the command turned it off. The fallback of 1 makes a
    // setting that was not written fail.
    EXPECT_EQ(store->ReadInt("View", "bSort", 1), 0);
    EXPECT_TRUE(store->Has("Players", "Player4"));
}

// 達人 thinks on a thread of its own: while it thinks past its pause the
// window goes on answering and painting, and the move follows the moment
// the thought is done.
TEST_F(WindowTest, The達人ThinksWhileTheWindowAnswers)
{
    CGatedSearch search;
    // The gated search must be in place before Start, so that the program opens with it. It keeps
    // a thought from finishing until Open is called, which lets the test hold a computer's turn as
    // long as it needs.
    masterSearch = search.Decide();
    Start(7, [](CMemorySettings& s) {
        for (const char* skill : {"Skill1", "Skill2", "Skill3"})
            s.WriteInt("Players", skill, 3);
        s.WriteInt("Players", "Skill4", 0);
    });
    QTest::keyClick(Frame(), Qt::Key_F2);
    // If the human leads, no computer has anything to think about yet, so one card is given up to
    // pass the turn on.
    if (Doc().CurSeat == kHumanSeat) {
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
        Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    }
    ASSERT_TRUE(WaitUntil([&] { return !search.Asked().empty(); })) << "no seat thought";
    const size_t moves = Doc().History.size();

    // Well past the pause, the window paints and its timers run.
    QElapsedTimer waited;
    waited.start();
    int paints = 0;
    struct PaintCount : QObject {
        int* count;
        explicit PaintCount(int* c) : count(c) {}
        // Only counts the paints; returning false lets each event go on to the view.
        bool eventFilter(QObject*, QEvent* e) override
        {
            *count += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter(&paints);
    View()->installEventFilter(&counter);
    bool timerRan = false;
    QTimer::singleShot(300, [&] { timerRan = true; });
    View()->update();
    // Three things must come together: a paint, a timer that fired, and more than 600 ms gone. Had
    // the thought been made on the window's own thread, none could happen while the search is
    // held, and the number of moves must not have grown meanwhile.
    ASSERT_TRUE(WaitUntil([&] { return paints > 0 && timerRan && waited.elapsed() > 600; }));
    View()->removeEventFilter(&counter);
    EXPECT_LT(waited.elapsed(), 5000) << "the window waited for the thought";
    EXPECT_EQ(Doc().History.size(), moves) << "a move was made before its thought";

    search.Open();
    EXPECT_TRUE(WaitUntil([&] { return Doc().History.size() > moves; }, 3000)) << "the move never followed";
    // The program is closed and destroyed here and not by the fixture, because the search is a
    // local of this test and would otherwise be gone while the program still had it.
    Frame()->close();
    program.reset();
}

// The program hands its 達人 to the document for its whole run: computer
// seats at skill 3 play through it.
TEST_F(WindowTest, The達人OfTheProgramLivesAsLongAsTheProgram)
{
    Start(7, [](CMemorySettings& s) {
        for (const char* skill : {"Skill1", "Skill2", "Skill3"})
            s.WriteInt("Players", skill, 3);
    });
    ASSERT_NE(Doc().SearchLevel(), nullptr);
    EXPECT_EQ(Doc().Seat(0).Skill, 3);
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    const CMoveHistory& moves = Doc().History;
    // MoveNo is the number of the move about to be made, so it runs one ahead of the history: with
    // four moves made it stands at 5.
    EXPECT_EQ(moves.size(), Doc().MoveNo - 1);
    // The turn passed from the human round to the human again, so the three computer seats are
    // expected to have moved at least once between them.
    EXPECT_GE(std::count_if(moves.begin(), moves.end(), [](const CMoveRecord& m) { return m.Seat != kHumanSeat; }), 3);
    Frame()->close();
    program.reset();
}
