// The program keeps the match in play at its end and takes it up at the
// next start; a match's end is recorded once, however often it is taken up.
#include "ProgramFixture.h"
#include "tests/support/LastMoveMatch.h"

#include "resources/ResourceIds.h"
#include "app/MatchFiles.h"
#include "app/StatusTexts.h"
#include "engine/MatchSnapshot.h"
#include "dialogs/PlayersSheet.h"
#include "dialogs/PropertySheet.h"
#include "dialogs/SuitDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/dialogs/ControlIds.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <csignal>

namespace {

struct ResumeProgram : ProgramFixture {
    QTemporaryDir dir;
    ResumeProgram()
    {
        dataFolder = dir.path();
        stillClock = true;
    }

    // Ends the program as the user does; before it starts again, between()
    // may change what it left.
    void Restart(uint32_t seed, const std::function<void()>& between = {})
    {
        if (program && !program->Ended())
            Frame()->close();
        program.reset();
        if (between)
            between();
        Start(seed);
    }
    std::string Kept() const
    {
        QFile f(dir.filePath("match.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
};

void Put(const QString& path, const std::string& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(text));
}

} // namespace

TEST_F(ResumeProgram, TheMatchInPlayComesBackAtTheNextStart)
{
    Start(7);
    program->OnCommand(ID_GAME_START);
    WaitForHumanTurn();
    Doc().PlayCard(Human().Hand.At(0), 0);
    WaitForHumanTurn();
    const CMatchSnapshot before = TakeSnapshot(Doc(), program->MatchId());
    const QString caption = Frame()->windowTitle();
    const std::string seatPane = Pane(StatusTexts::kPaneSeat);
    const std::string movePane = Pane(StatusTexts::kPaneMoveNo);
    ASSERT_FALSE(movePane.empty());
    Restart(12345);
    EXPECT_EQ(TakeSnapshot(Doc(), program->MatchId()), before);
    EXPECT_EQ(Frame()->windowTitle(), caption);
    EXPECT_EQ(Pane(StatusTexts::kPaneSeat), seatPane);
    EXPECT_EQ(Pane(StatusTexts::kPaneMoveNo), movePane);
    // The table shown is the one taken up.
    const QImage shown = View()->Picture();
    View()->RepaintNow();
    EXPECT_EQ(View()->Picture(), shown);
    EXPECT_EQ(App().bPlaying, 1);
    // The human's turn goes on: a card put down is the next move.
    const unsigned moveNo = Doc().MoveNo;
    Doc().PlayCard(Human().Hand.At(0), 0);
    EXPECT_EQ(Doc().MoveNo, moveNo + 1);
}

// The desktop session ends, or a signal comes, while the suit chooser is
// open: what is kept at once is the table before the move that opened it,
// with the move. The session's end leaves the program to the desktop, and
// once the suit is named the table after the move is kept. The signal ends
// the program without waiting for the player; the next start makes the
// move again and asks for the suit once more.
TEST_F(ResumeProgram, AnEndWithTheSuitChooserOpenKeepsTheMoveUnderWay)
{
    for (bool bySignal : {false, true}) {
        SCOPED_TRACE(bySignal ? "SIGTERM" : "the session's end");
        Restart(7, [this] { QFile::remove(dir.filePath("match.txt")); });
        program->OnCommand(ID_GAME_START);
        WaitForHumanTurn();
        while (Doc().Centre.IsEmpty()) {
            Doc().PlayCard(Human().Hand.At(0), 0);
            WaitForHumanTurn();
        }
        // Give the human a card of the top card's rank from the deck, in
        // place of one of the hand's: a position like any other.
        CZelDoc& d = Doc();
        const int rank = d.Centre.TopCard()->Rank();
        CCard* same = nullptr;
        for (const auto& c : d.Deck)
            if (c->Rank() == rank)
                same = c.get();
        ASSERT_TRUE(same) << "no card of the rank left in the deck";
        std::unique_ptr<CCard> out = Human().Hand.RemoveCard(Human().Hand.At(0));
        std::unique_ptr<CCard> in = d.Deck.RemoveCard(same);
        out->bFaceUp = 0;
        out->Hint = HINT_NONE;
        in->bFaceUp = 1;
        CCard* named = in.get();
        const int namedNumber = named->Number;
        // The hand came to the human so: it drew that card in place of the other.
        for (CDraw& draw : Human().Draws)
            if (draw.Card == out->Number)
                draw.Card = namedNumber;
        Human().Hand.AddCard(std::move(in));
        d.Deck.AddCard(std::move(out));
        CMatchSnapshot underWay = TakeSnapshot(d, program->MatchId());
        underWay.stepMove = CStepMove{kHumanSeat, namedNumber, 1, SUIT_NONE};

        bool asked = false;
        std::string keptInStep;
        QTimer::singleShot(50, [&] {
            ASSERT_TRUE(d.InStep());
            asked = qobject_cast<CSuitDlg*>(QApplication::activeModalWidget()) != nullptr;
            if (bySignal) {
                std::raise(SIGTERM);
                return; // nobody answers
            }
            program->CommitData();
            keptInStep = Kept();
            AnswerModal();
        });
        d.PlayCard(named, 1);
        ASSERT_TRUE(asked) << "the suit chooser did not open";
        if (!bySignal) {
            EXPECT_EQ(keptInStep, SnapshotText(underWay));
            // The move, once over, is kept at once.
            program->FlushSaves();
            std::string error;
            const std::optional<CMatchSnapshot> after = ParseSnapshot(Kept(), error);
            ASSERT_TRUE(after) << error;
            EXPECT_EQ(after->moveNo, underWay.moveNo + 1);
            EXPECT_FALSE(after->stepMove);
            continue;
        }
        ASSERT_TRUE(WaitUntil([this] { return program->Ended(); }, 3000)) << "the end waited for the player";
        EXPECT_EQ(Kept(), SnapshotText(underWay));

        // The next start plays the card again and asks for the suit.
        int askedAgain = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (qobject_cast<CSuitDlg*>(QApplication::activeModalWidget())) {
                ++askedAgain;
                AnswerModal();
            }
        });
        answer.start(20);
        program.reset();
        Start(99);
        ASSERT_TRUE(WaitUntil([&] { return askedAgain > 0 && !Doc().InStep(); }, 5000)) << "the suit was not asked";
        EXPECT_EQ(askedAgain, 1);
        EXPECT_EQ(Doc().MoveNo, underWay.moveNo + 1);
        ASSERT_FALSE(Doc().Centre.IsEmpty());
        EXPECT_EQ(Doc().Centre.TopCard()->Number, namedNumber);
        EXPECT_EQ(Doc().CurSuit, SUIT_SPADES) << "the suit named is the one answered (the first button)";
    }
}

// The signal comes while the last deal's score table is open, after a
// computer's last move (the turn timer's step): the match is in the record
// already, the program ends by itself, and the next start shows the score
// table again without counting the match twice.
TEST_F(ResumeProgram, AnEndAtTheLastScoreTableKeepsTheMatchInTheRecord)
{
    CMatchSnapshot last = BeforeTheLastMove(778);
    ASSERT_NE(last.curSeat, kHumanSeat) << "choose a match whose last move is a computer's";
    Restart(3, [&] { Put(dir.filePath("match.txt"), SnapshotText(last)); });
    bool scoresShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!scoresShown && QApplication::activeModalWidget() && App().DealNo == kDealsPerMatch + 1) {
            scoresShown = true;
            std::raise(SIGTERM);
        }
    });
    watch.start(10);
    ASSERT_TRUE(WaitUntil([&] { return scoresShown; })) << "the score table never opened";
    ASSERT_TRUE(WaitUntil([this] { return program->Ended(); }, 3000)) << "the end waited for the player";
    watch.stop();
    std::string error;
    const QString statsPath = dir.filePath("statistics.txt");
    QFile statsFile(statsPath);
    ASSERT_TRUE(statsFile.open(QIODevice::ReadOnly));
    const std::optional<CStatistics> stats = CStatistics::Parse(statsFile.readAll().toStdString(), error);
    ASSERT_TRUE(stats) << error;
    EXPECT_EQ(stats->Overall().matches, 1u);
    const std::optional<CMatchSnapshot> kept = ParseSnapshot(Kept(), error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->dealNo, kDealsPerMatch);
    ASSERT_TRUE(kept->stepMove) << "the last move is kept as under way";

    int tablesShown = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        tablesShown += qobject_cast<QMessageBox*>(modal) ? 0 : 1;
        AnswerModal();
    });
    answer.start(20);
    program.reset();
    Start(4);
    ASSERT_TRUE(WaitUntil([this] { return App().DealNo == 1 && !Doc().InStep(); })) << "the match did not end";
    EXPECT_EQ(tablesShown, 1) << "the score table was not shown again";
    EXPECT_EQ(program->Statistics().Overall().matches, 1u);
}

// A move kept as under way that the table does not allow is refused like
// any other damage, and the next start begins afresh.
TEST_F(ResumeProgram, AMoveUnderWayThatDoesNotFitIsSetAside)
{
    CMatchSnapshot last = BeforeTheLastMove(779);
    ASSERT_FALSE(last.centre.empty());
    last.stepMove = CStepMove{last.curSeat, last.centre.back().number, 0, SUIT_NONE};
    Restart(3, [&] { Put(dir.filePath("match.txt"), SnapshotText(last)); });
    EXPECT_NE(program->MatchId(), 779u);
    EXPECT_EQ(App().DealNo, 1u);
}

TEST_F(ResumeProgram, AMatchEndIsRecordedOnceEvenWhenTheMatchIsTakenUpAgain)
{
    const CMatchSnapshot last = BeforeTheLastMove(777);
    for (int run = 0; run < 2; ++run) {
        Restart(3, [&] { Put(dir.filePath("match.txt"), SnapshotText(last)); });
        ASSERT_EQ(program->MatchId(), 777u);
        EXPECT_EQ(Frame()->windowTitle().left(4), "#12 ");
        AnsweringModals([this] {
            if (!Doc().Seat(Doc().CurSeat).bComputer)
                Doc().PlayCard(Human().Hand.At(0), 0);
            ASSERT_TRUE(WaitUntil([this] { return App().DealNo == 1; })) << "the match did not end";
        });
        EXPECT_EQ(program->Statistics().Overall().matches, 1u) << "run " << run;
        EXPECT_EQ(program->Statistics().Overall().deals, 12u) << "run " << run;
    }
    Restart(4);
    EXPECT_EQ(program->Statistics().Overall().matches, 1u);
    EXPECT_NE(program->MatchId(), 777u);
}

// New players or rules end the match in play once the player agrees: its
// finished deals count for the table of opponents they were played
// against, not for the new one. Cancel at the question keeps the match and
// the old settings.
TEST_F(ResumeProgram, NewPlayersOrRulesEndTheMatchOnlyWhenThePlayerAgrees)
{
    struct Case {
        const char* what;
        int command;
        bool agree;
    };
    for (const Case c : {Case{"players, agreed", ID_GAME_PLAYERS, true}, Case{"players, cancelled", ID_GAME_PLAYERS, false},
                         Case{"rules, agreed", ID_GAME_RULES, true}, Case{"rules, cancelled", ID_GAME_RULES, false}}) {
        SCOPED_TRACE(c.what);
        Restart(7, [this] {
            QFile::remove(dir.filePath("match.txt"));
            QFile::remove(dir.filePath("statistics.txt"));
        });
        App().DealNo = 3; // two deals finished
        Doc().Seat(0).DealScore[0] = 17;
        const std::string oldTable = CStatistics::TableKey(Doc());
        const int oldSkill = Doc().Seat(0).Skill;
        const int oldTrumpJ = App().Opt.TrumpJ;
        const int newSkill = (oldSkill + 1) % 3;
        bool asked = false;
        QTimer::singleShot(50, [&] {
            auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
            ASSERT_TRUE(sheet) << "the dialog did not open";
            if (auto* players = qobject_cast<CPlayersSheet*>(sheet))
                FindControl<QRadioButton>(players->SeatPage(0), IDC_SKILL_BEGINNER + newSkill)->click();
            QTimer::singleShot(50, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_TRUE(box) << "nothing asked before the match ended";
                asked = true;
                box->button(c.agree ? QMessageBox::Ok : QMessageBox::Cancel)->click();
            });
            FindControl<QPushButton>(sheet, CPropertySheet::kIdOk)->click();
        });
        program->OnCommand(c.command);
        ASSERT_TRUE(asked);
        if (c.agree) {
            EXPECT_EQ(program->Statistics().Table(oldTable).deals, 2u);
            EXPECT_EQ(App().DealNo, 1u);
            EXPECT_EQ(Doc().Seat(0).DealScore[0], 0u);
            if (c.command == ID_GAME_PLAYERS) {
                const std::string newTable = CStatistics::TableKey(Doc());
                ASSERT_NE(newTable, oldTable);
                EXPECT_EQ(program->Statistics().Table(newTable).deals, 0u);
            }
            continue;
        }
        EXPECT_EQ(App().DealNo, 3u);
        EXPECT_EQ(Doc().Seat(0).DealScore[0], 17u);
        EXPECT_EQ(Doc().Seat(0).Skill, oldSkill);
        EXPECT_EQ(App().Opt.TrumpJ, oldTrumpJ);
        EXPECT_EQ(program->Statistics().Table(oldTable).deals, 0u);
    }
}

// Before the first deal has begun there is no match to lose: no question.
TEST_F(ResumeProgram, NewRulesBeforeTheFirstDealAskNothing)
{
    Start(7);
    ASSERT_EQ(App().DealNo, 1u);
    ASSERT_EQ(App().bPlaying, 0);
    bool sheetOnly = false;
    QTimer::singleShot(50, [&] {
        auto* sheet = qobject_cast<CPropertySheet*>(QApplication::activeModalWidget());
        ASSERT_TRUE(sheet);
        FindControl<QPushButton>(sheet, CPropertySheet::kIdOk)->click();
        sheetOnly = QApplication::activeModalWidget() == nullptr;
    });
    program->OnCommand(ID_GAME_RULES);
    EXPECT_TRUE(sheetOnly) << "a question was asked";
}

// A data folder that cannot be written (here a file stands where a folder
// must be made): play goes on, the player is told once, and the saves go on
// being tried.
TEST_F(ResumeProgram, FailedSavesAreToldOnceAndPlayGoesOn)
{
    Put(dir.filePath("blocked"), "a file, not a folder");
    dataFolder = dir.filePath("blocked/Zelvine");
    int told = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++told;
            EXPECT_TRUE(box->text().contains(dataFolder)) << box->text().toStdString();
            box->button(QMessageBox::Ok)->click();
        }
    });
    watch.start(5);
    Start(7);
    program->OnCommand(ID_GAME_START);
    for (int move = 0; move < 3; ++move) {
        WaitForHumanTurn();
        Doc().PlayCard(Human().Hand.At(0), 0);
        program->FlushSaves();
        QTest::qWait(20);
    }
    WaitForHumanTurn();
    EXPECT_EQ(told, 1);
    EXPECT_GT(Doc().MoveNo, 3u);
    EXPECT_FALSE(QFileInfo(dataFolder).exists());
}
