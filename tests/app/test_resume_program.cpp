// The program keeps the match in play at its end and takes it up at the
// next start; a match's end is recorded once, however often it is taken up.
#include "ProgramFixture.h"
#include "tests/support/FakeGame.h"

#include "resources/ResourceIds.h"
#include "app/MatchFiles.h"
#include "app/StatusTexts.h"
#include "engine/MatchSnapshot.h"
#include "dialogs/PlayersSheet.h"
#include "dialogs/TemplateBuilder.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <csignal>

namespace {

struct ResumeProgram : ProgramFixture {
    QTemporaryDir dir;
    ResumeProgram() { dataFolder = dir.path(); }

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

// A match played headless, with the program's seats and rules, up to the
// last move of its twelfth deal.
CMatchSnapshot BeforeTheLastMove(uint64_t matchId)
{
    CAppState app;
    app.Opt.AnimationSpeed = 0;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc(app, store, events, questions, clock, 21);
    doc.LayoutTable(954, 640);
    app.DealNo = 1;
    doc.NewGame();
    while (!(app.DealNo == kDealsPerMatch && doc.MoveNo == 52)) {
        if (!app.bPlaying) {
            doc.StartDeal();
            continue;
        }
        int toCentre = 1;
        int suit = SUIT_NONE;
        CCard* card = doc.Seat(doc.CurSeat).bComputer ? nullptr : doc.ChooseMove(toCentre, suit);
        questions.suitAnswer = suit < 0 ? 0 : suit;
        doc.PlayCard(card, toCentre);
    }
    return TakeSnapshot(doc, matchId);
}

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
// open: what is kept at once is the table before the move that opened it.
// The session's end leaves the program to the desktop; the signal ends it
// once the move is over, keeping the table after it.
TEST_F(ResumeProgram, AnEndWithTheSuitChooserOpenKeepsTheStateBeforeThatMove)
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
        Human().Hand.AddCard(std::move(in));
        d.Deck.AddCard(std::move(out));
        const CMatchSnapshot before = TakeSnapshot(d, program->MatchId());

        bool answered = false;
        std::string keptInStep;
        QTimer::singleShot(50, [&] {
            ASSERT_TRUE(d.InStep());
            if (bySignal) {
                std::raise(SIGTERM);
                // The signal is reported through the event loop.
                ASSERT_TRUE(WaitUntil([&] { return !Kept().empty(); }, 5000)) << "nothing was kept";
                EXPECT_FALSE(program->Ended()) << "ended inside the step";
            } else {
                program->CommitData();
            }
            keptInStep = Kept();
            answered = true;
            AnswerModal();
        });
        d.PlayCard(named, 1);
        ASSERT_TRUE(answered);
        EXPECT_EQ(keptInStep, SnapshotText(before));
        if (!bySignal)
            continue;
        ASSERT_TRUE(WaitUntil([this] { return program->Ended(); }, 5000)) << "the end never came";
        std::string error;
        const std::optional<CMatchSnapshot> after = ParseSnapshot(Kept(), error);
        ASSERT_TRUE(after) << error;
        EXPECT_EQ(after->moveNo, before.moveNo + 1);
        ASSERT_FALSE(after->centre.empty());
        EXPECT_EQ(after->centre.back().number, namedNumber) << "the move is kept as played";
    }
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

// New players end the match in play: its finished deals count for the
// table of opponents they were played against, not for the new one.
TEST_F(ResumeProgram, NewPlayersRecordTheDealsPlayedForTheOldTable)
{
    Start(7);
    App().DealNo = 3; // two deals finished
    const std::string oldTable = CStatistics::TableKey(Doc());
    const int newSkill = (Doc().Seat(0).Skill + 1) % 3;
    bool answered = false;
    QTimer::singleShot(50, [&] {
        auto* sheet = qobject_cast<CPlayersSheet*>(QApplication::activeModalWidget());
        ASSERT_TRUE(sheet) << "the players dialog did not open";
        FindControl<QRadioButton>(sheet->SeatPage(0), 1002 + newSkill)->click();
        FindControl<QPushButton>(sheet, CPropertySheet::kIdOk)->click();
        answered = true;
    });
    program->OnCommand(ID_GAME_PLAYERS);
    ASSERT_TRUE(answered);
    const std::string newTable = CStatistics::TableKey(Doc());
    ASSERT_NE(newTable, oldTable);
    EXPECT_EQ(program->Statistics().Table(oldTable).deals, 2u);
    EXPECT_EQ(program->Statistics().Table(newTable).deals, 0u);
    EXPECT_EQ(App().DealNo, 1u);
}
