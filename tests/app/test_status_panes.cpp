// The status bar and the match-end question as the game goes, heard from
// the document's events without a window.
#include "app/StatusPanes.h"
#include "tests/engine/EngineTable.h"

namespace {

class StatusPanes : public EngineTable {
protected:
    std::string pane[3];
    int shownNow = 0;
    CStatusPanes panes{Doc(), [this](int i, const std::string& text) { pane[i] = text; }, [this] { ++shownNow; }};

    StatusPanes() { listeners.Add(panes); }

    // Every seat has put cards down; the deal's scores follow from them.
    void OwnPiles(const std::vector<const char*>& piles)
    {
        MidDeal(kHumanSeat, 53);
        for (int i = 0; i < kSeatCount; ++i) {
            std::istringstream in(piles[static_cast<size_t>(i)]);
            for (std::string name; in >> name;)
                MoveCard(name, Doc().Seat(i).OwnPile);
        }
    }
};

} // namespace

TEST_F(StatusPanes, BeforeStartTheLeaderThenWhoseTurnAndTheMoveNumber)
{
    CZelDoc& d = Doc();
    app.DealNo = 2;
    d.CurSeat = 2;
    pane[1] = "5番手";
    d.NewGame();
    EXPECT_EQ(pane[2], "さゆりがﾘｰﾄﾞ");
    EXPECT_EQ(pane[1], "");
    EXPECT_EQ(shownNow, 0);

    d.StartDeal();
    EXPECT_EQ(pane[2], "さゆりの番");
    EXPECT_EQ(pane[1], "1番手");
    EXPECT_EQ(shownNow, 1) << "play starting is shown at once";

    // A move passes the turn on; a renamed seat is named anew.
    d.Seat(3).Name = "みどり";
    PlayNextMove();
    EXPECT_EQ(pane[2], "みどりの番");
    EXPECT_EQ(pane[1], "2番手");
    EXPECT_EQ(shownNow, 1);
    panes.ShowLeader();
    EXPECT_EQ(pane[2], "みどりがﾘｰﾄﾞ");
    EXPECT_EQ(pane[1], "");
}

TEST_F(StatusPanes, BlankDuringTheScoreTableThenTheNextLeader)
{
    app.Opt.Lead = 0; // the loser leads
    app.Opt.bAutoStart = 0;
    OwnPiles({"2C", "KD", "3H", "AS"});
    CZelDoc& d = Doc();
    app.DealNo = 11;
    pane[1] = "53番手";
    pane[2] = "あやの番";
    questions.onShowScores = [&] {
        EXPECT_EQ(pane[1], "");
        EXPECT_EQ(pane[2], "");
    };
    d.EndDeal();
    EXPECT_EQ(questions.scoreShowings, 1);
    EXPECT_EQ(pane[2], "かずこがﾘｰﾄﾞ");
    EXPECT_EQ(pane[1], "");
}

TEST_F(StatusPanes, TheMatchEndQuestionNamesTheWinner)
{
    EXPECT_EQ(StatusTexts::WinsPlayAgain("かずこ"), "かずこの勝ちです。\nもう一度遊びますか？");
    EXPECT_EQ(StatusTexts::DealTitle(12), "#12");
}
