// The advisor's whole advice reaches the player: a card played face up as
// advised opens the suit chooser on the suit the advisor named with it, and
// following the hints in the window makes the advisor's own moves.
#include "ProgramFixture.h"

#include "dialogs/ImageButton.h"
#include "dialogs/SuitDlg.h"
#include "resources/StringTable.h"
#include "tests/support/GatedSearch.h"

#include <QApplication>

namespace {

struct Advice : ProgramFixture {
    Advice() { stillClock = true; }

    // Waits for the hint on the human's turn in the first deal; the marked
    // card, or none once that deal is over.
    CCard* WaitForHint()
    {
        WaitUntil([this] {
            return !Doc().InStep() && (!App().bPlaying || App().DealNo != 1 || Doc().CurSeat == kHumanSeat);
        });
        CCard* marked = nullptr;
        if (!App().bPlaying || App().DealNo != 1)
            return marked;
        PassThePause();
        WaitUntil([&] {
            for (const auto& c : Human().Hand)
                if (c->Hint != HINT_NONE)
                    marked = c.get();
            return marked != nullptr;
        });
        return marked;
    }
};

} // namespace

// Over a whole deal the player plays each marked card the way it is marked
// and takes the suit the chooser opens on (the focused button, as the space
// bar would): every move is the advisor's own choice for that position.
TEST_F(Advice, FollowingTheHintsAndTheChoosersSuitMakesTheAdvisorsMoves)
{
    Start(11, [](CMemorySettings& s) { s.WriteInt("View", "Advise", 1); });
    program->OnCommand(ID_GAME_START);
    // The score table at the deal's end is closed; suits are chosen below.
    QTimer scores;
    QObject::connect(&scores, &QTimer::timeout, [] {
        if (QApplication::activeModalWidget() && !qobject_cast<CSuitDlg*>(QApplication::activeModalWidget()))
            AnswerModal();
    });
    scores.start(20);
    int advisedChooser = 0;
    int movesChecked = 0;
    while (App().bPlaying && App().DealNo == 1) {
        CCard* marked = WaitForHint();
        if (!App().bPlaying || App().DealNo != 1)
            break;
        ASSERT_TRUE(marked) << "no hint at move " << Doc().MoveNo;
        const CMove advice = Doc().ChooseMove();
        const CCard* expected = Doc().MoverCard(advice);
        const int toCentre = advice.ToCentre;
        const int suit = advice.NamedSuit;
        ASSERT_EQ(expected, marked) << "the mark is not the advisor's card";
        ASSERT_EQ(marked->Hint == HINT_PLAY, toCentre == 1);
        const bool names = toCentre && Doc().CanNameSuit(*marked) && Doc().MoveNo < kCardCount;
        const unsigned moveNo = Doc().MoveNo;
        int opened = -2;
        QTimer::singleShot(30, [&] {
            auto* chooser = qobject_cast<CSuitDlg*>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            opened = chooser->AdvisedSuit();
            for (int place = 0; place < 4; ++place)
                if (chooser->Button(place)->hasFocus())
                    chooser->Button(place)->click();
        });
        Doc().PlayCard(marked, toCentre);
        program->AfterEvent(); // as after a click
        ASSERT_GT(Doc().MoveNo, moveNo);
        if (names) {
            EXPECT_EQ(opened, suit) << "the chooser did not open on the advised suit";
            EXPECT_EQ(Doc().History.back().Card, marked->Number);
            ++advisedChooser;
        }
        if (names && Doc().MoveNo <= kCardCount) {
            EXPECT_EQ(Doc().CurSuit, suit) << "the suit named is not the advisor's";
        }
        ++movesChecked;
    }
    EXPECT_GT(movesChecked, 5);
    EXPECT_GT(advisedChooser, 0) << "the deal never asked the human for a suit";
}

// The advisor at 達人 thinks with 達人's own search, from the human's view,
// on the thinking thread: the mark waits for the thought, past the pause,
// and then is 達人's move.
TEST_F(Advice, The達人AdvisorMarksTheSearchsMoveOnceItIsThought)
{
    CGatedSearch search;
    masterSearch = search.Decide();
    Start(11, [](CMemorySettings& s) {
        s.WriteInt("View", "Advise", 1);
        s.WriteInt("Players", "Skill4", 3);
    });
    program->OnCommand(ID_GAME_START);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    PassThePause();
    ASSERT_TRUE(WaitUntil([&] { return !search.Asked().empty(); })) << "the advisor never thought";
    QTest::qWait(100);
    const auto marked = [&] {
        return std::find_if(Human().Hand.begin(), Human().Hand.end(), [](const auto& c) { return c->Hint != HINT_NONE; });
    };
    EXPECT_EQ(marked(), Human().Hand.end()) << "a mark before its thought";

    search.Open();
    ASSERT_TRUE(WaitUntil([&] { return marked() != Human().Hand.end(); })) << "no mark after the thought";
    const CMove master = ChooseMasterMove(SeeGame(Doc(), kHumanSeat));
    EXPECT_EQ((*marked())->Number, master.Card);
    EXPECT_EQ((*marked())->Hint, master.ToCentre ? HINT_PLAY : HINT_DISCARD);
}

// The chooser reads the advised suit as advised, opens on it and marks it
// apart from the focus frame; without advice it opens as it always has.
TEST_F(Advice, TheChooserShowsTheAdvisedSuit)
{
    Start(7);
    CSuitDlg plain(Frame());
    CSuitDlg advised(Frame());
    advised.SetAdvised(SUIT_HEARTS); // the second button from the left
    EXPECT_EQ(advised.height(), plain.height() + 4);
    EXPECT_TRUE(advised.Button(1)->accessibleName().endsWith(QString::fromStdString(LoadString(IDS_ADVISED))));
    EXPECT_EQ(plain.Button(1)->accessibleName(), QString::fromStdString(LoadString(static_cast<int>(IDS_SUIT_NAME0) + SUIT_HEARTS)));
    for (CSuitDlg* dialog : {&plain, &advised}) {
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    EXPECT_TRUE(plain.Button(0)->hasFocus() || plain.focusWidget() == plain.Button(0));
    EXPECT_EQ(advised.focusWidget(), advised.Button(1));
    const QImage shown = advised.grab().toImage();
    const QRect under = advised.Button(1)->geometry();
    const QColor bar = shown.pixelColor(under.center().x(), under.bottom() + 3);
    EXPECT_EQ(bar, advised.palette().color(QPalette::Highlight));
    EXPECT_NE(shown.pixelColor(advised.Button(0)->geometry().center().x(), under.bottom() + 3), bar);
    advised.Button(1)->click();
    plain.Button(0)->click();
}
