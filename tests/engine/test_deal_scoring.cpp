/*
 * Tests what happens when a deal runs out: penalties are summed from the own piles, the next
 * leader is chosen, and either the next deal is laid out or the match ends. Many tests lay own
 * piles on an otherwise empty table and call ScoreDeal, ChooseNextLeader or EndDeal directly;
 * TakingTurns plays three whole deals instead. The onShowScores callback runs inside EndDeal,
 * after the deal number has been raised and before the cards are dealt again, and checks the state
 * at that moment.
 */
#include "tests/engine/EngineTable.h"

#include <numeric>

namespace {

class DealEnd : public EngineTable {
protected:
    // Own piles given as card names per seat; "-" for a seat that sits out.
    void OwnPiles(std::array<const char*, 4> piles)
    {
        // 53 is one past the 52 moves of a whole deal, so the move number stands as after the last
        // move.
        MidDeal(kHumanSeat, 53);
        for (int i = 0; i < kSeatCount; ++i) {
            CPlayer& seat = Doc().Seat(i);
            // Set on every call, so a seat that sat out before can come back; an empty string
            // still takes part, with nothing in its pile.
            seat.bActive = std::string(piles[static_cast<size_t>(i)]) != "-";
            if (!seat.bActive)
                continue;
            std::istringstream in(piles[static_cast<size_t>(i)]);
            for (std::string name; in >> name;)
                MoveCard(name, seat.OwnPile);
        }
    }

    // Plays the deal in progress to its end, as the simulator would.
    int PlayToEnd()
    {
        int moves = 0;
        const unsigned deal = app.DealNo;
        // With auto start the last move may already have begun the next deal and left bPlaying at
        // 1, so a change of deal number ends the loop too. The limit of 60 stops a deal that does
        // not finish.
        while (app.bPlaying && app.DealNo == deal && moves < 60) {
            PlayNextMove();
            ++moves;
        }
        return moves;
    }
};

struct ScoreCase {
    std::array<const char*, 4> piles;
    int winner;
    int loser;
};
inline void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.piles[0] << "|" << c.piles[1] << "|" << c.piles[2] << "|" << c.piles[3]; }


class Scores : public DealEnd, public ::testing::WithParamInterface<ScoreCase> {};

} // namespace

TEST_P(Scores, PenaltiesAreRankSumsWithTiesBrokenByIndex)
{
    const ScoreCase& c = GetParam();
    OwnPiles(c.piles);
    CZelDoc& d = Doc();
    app.DealNo = 4;
    d.Seat(2).DealScore[3] = 77; // kept when seat 2 sits out
    EXPECT_EQ(d.ScoreDeal(kDealWinner), c.winner);
    EXPECT_EQ(d.ScoreDeal(kDealLoser), c.loser);
    for (int i = 0; i < kSeatCount; ++i) {
        const CPlayer& seat = d.Seat(i);
        // A seat that takes part gets its rank sum, even 0, in place of an old value; a seat 2
        // that sits out keeps its 77.
        const unsigned expected = seat.bActive ? static_cast<unsigned>(seat.OwnPile.SumRanks(SUIT_NONE, 0)) : 77u * (i == 2);
        EXPECT_EQ(seat.DealScore[3], expected) << i;
        EXPECT_EQ(seat.DealScore[2], 0u) << i;
    }
}

// The ace counts 1, so in the second row seats 0, 1 and 2 tie at 3 and the lowest index wins,
// while 13 + 12 = 25 makes seat 3 the loser.
INSTANTIATE_TEST_SUITE_P(
    Ties, Scores,
    ::testing::Values(ScoreCase{{"KC", "AD 2D", "", "5S"}, 2, 0}, // a seat that put nothing down scores 0
                      ScoreCase{{"3C", "AD 2D", "3S", "KH QH"}, 0, 3},
                      ScoreCase{{"KC", "", "KD", ""}, 1, 2},  // equal highest: the higher index loses
                      ScoreCase{{"4C", "4D", "4H", "4S"}, 0, 3}, // all equal
                      ScoreCase{{"-", "9D", "-", "9S"}, 1, 3}));

TEST_F(DealEnd, MatchWinnerIsTheLowestTotalTheHigherIndexOnTies)
{
    CZelDoc& d = Doc();
    d.Seat(0).DealScore = {10, 20};
    d.Seat(1).DealScore = {5, 25};
    d.Seat(2).DealScore = {40};
    d.Seat(3).DealScore = {30};
    // The 99s show which entries MatchTotals writes: that of a seat that sits out stays as it was.
    std::array<unsigned, 4> totals{99, 99, 99, 99};
    EXPECT_EQ(d.MatchTotals(totals), 3);
    EXPECT_EQ(totals, (std::array<unsigned, 4>{30, 30, 40, 30}));

    d.Seat(2).bActive = 0;
    totals = {99, 99, 99, 99};
    EXPECT_EQ(d.MatchTotals(totals), 3) << "the human wins a tie with any computer";
    EXPECT_EQ(totals[2], 99u);
    // At 31 the human is out of the tie, and of seats 0 and 1 at 30 the higher index wins.
    d.Seat(3).DealScore = {31};
    EXPECT_EQ(d.MatchTotals(totals), 1);
}

struct LeadCase {
    int lead;
    std::array<const char*, 4> piles;
    int seatAfterLastMove;
    int leader; // -1: random among those who take part
};
inline void PrintTo(const LeadCase& c, std::ostream* os) { *os << "rule " << c.lead << " " << c.piles[0] << "|" << c.piles[1] << "|" << c.piles[2] << "|" << c.piles[3]; }


class LeadRule : public DealEnd, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(LeadRule, ChoosesTheNextLeader)
{
    const LeadCase& c = GetParam();
    app.Opt.Lead = c.lead;
    OwnPiles(c.piles);
    CZelDoc& d = Doc();
    d.CurSeat = c.seatAfterLastMove;
    // A copy of the generator draws the same numbers as the document will, so the random rule can
    // be foretold; the loop below draws again for a seat that sits out.
    CRandom expected = d.Random;
    d.ChooseNextLeader();
    int leader = c.leader;
    if (leader < 0)
        do
            leader = expected.Next() % 4;
        while (!d.Seat(leader).bActive);
    EXPECT_EQ(d.CurSeat, leader);
    EXPECT_GT(d.Seat(0).DealScore[0] + d.Seat(3).DealScore[0], 0u) << "the deal is scored whatever the rule";
}

// Rule 0 takes the loser: 13, 2, 13, 3 gives seat 2 by the higher index. Rule 1 takes the winner,
// and rule 2 the next seat taking part after CurSeat, so 3 leads on to 0, or to 1 when 0 sits out.
INSTANTIATE_TEST_SUITE_P(Rules, LeadRule,
                         ::testing::Values(LeadCase{0, {"KC", "2D", "KD", "3S"}, 1, 2},
                                           LeadCase{1, {"KC", "2D", "KD", "2S"}, 0, 1},
                                           LeadCase{2, {"KC", "2D", "KD", "3S"}, 3, 0},
                                           LeadCase{2, {"-", "2D", "KD", "3S"}, 3, 1},
                                           LeadCase{3, {"KC", "2D", "-", "3S"}, 0, -1}));

TEST_F(DealEnd, EndOfDealScoresRevealsAndCountsBeforeTheScoreTable)
{
    app.Opt.Lead = 0;
    app.Opt.bAutoStart = 1;
    OwnPiles({"KC QC", "2D", "3H", "AS"});
    CZelDoc& d = Doc();
    app.DealNo = 3;
    questions.onShowScores = [&] {
        EXPECT_EQ(app.bPlaying, 0);
        EXPECT_EQ(events.log.back(), "ended 3");
        EXPECT_EQ(app.DealNo, 4u);
        EXPECT_EQ(d.CurSeat, 0);
        EXPECT_EQ(d.Seat(0).DealScore[2], 25u);
        EXPECT_EQ(Numbers(d.Seat(0).Hand), (std::vector<int>{CardNo("QC"), CardNo("KC")}));
        for (const CPlayer& seat : d.Seats) {
            EXPECT_TRUE(seat.OwnPile.IsEmpty());
            for (const auto& c : seat.Hand)
                EXPECT_EQ(c->bFaceUp, 1);
        }
        // The area fits the one penalty card now in the hand: 200 wide around 477, the middle of a
        // table 954 wide.
        EXPECT_EQ(d.Human().Area, (CRect{377, 510, 577, 630}));
        d.PlayCard(nullptr, 1); // nothing to play between deals
    };
    d.EndDeal();

    EXPECT_EQ(questions.scoreShowings, 1);
    EXPECT_EQ(events.Of("dealing"), (std::vector<std::string>{"dealing 4"}));
    EXPECT_EQ(d.Deck.GetCount(), 32);
    EXPECT_EQ(app.bPlaying, 1) << "auto start";
    EXPECT_EQ(events.log.back(), "turn 0 1");
}

TEST_F(DealEnd, BetweenDealsTheBarNamesTheNextLeader)
{
    app.Opt.Lead = 0;
    OwnPiles({"2C", "KD", "3H", "AS"});
    CZelDoc& d = Doc();
    app.DealNo = 11;
    d.EndDeal();
    // Seat 1 has the highest sum, 13 against 2, 3 and 1, and under rule 0 the loser leads.
    EXPECT_EQ(d.CurSeat, 1);
    EXPECT_EQ(events.Of("dealing"), (std::vector<std::string>{"dealing 12"}));
    EXPECT_EQ(events.log.back(), "dealt");
    EXPECT_EQ(app.bPlaying, 0);
}

TEST_F(DealEnd, MatchEndNamesTheWinnerAndAsksToPlayAgain)
{
    for (bool again : {false, true}) {
        // Both rounds use the same document, so the piles, the deal number and the fakes' counters
        // and log are set afresh.
        OwnPiles({"KC", "2D", "3H", "AS"});
        CZelDoc& d = Doc();
        app.Opt.bAutoStart = 1;
        app.DealNo = 12;
        // Keeps the human, whose ace alone would give the lowest total of 1, from winning; seat 1
        // wins with 2.
        d.Seat(3).DealScore = {100};
        questions.playAgainAnswer = again;
        questions.playAgainQuestions = 0;
        questions.exitPosted = 0;
        events.log.clear();
        int shown = 0;
        questions.onShowScores = [&] {
            ++shown;
            EXPECT_EQ(questions.playAgainQuestions, 0) << "the scores come first";
        };
        d.EndDeal();

        EXPECT_EQ(shown, 1);
        EXPECT_EQ(questions.lastWinner, 1);
        EXPECT_EQ(events.Of("match"), (std::vector<std::string>{"match 1"}));
        if (again) {
            EXPECT_EQ(questions.exitPosted, 0);
            EXPECT_EQ(app.DealNo, 1u);
            EXPECT_EQ(events.Of("dealing"), (std::vector<std::string>{"dealing 1"}));
            EXPECT_EQ(app.bPlaying, 0) << "a new match waits for Start";
            for (const CPlayer& seat : d.Seats)
                EXPECT_EQ(std::accumulate(seat.DealScore.begin(), seat.DealScore.end(), 0u), 0u);
            EXPECT_EQ(events.log.back(), "dealt");
        } else {
            EXPECT_EQ(questions.exitPosted, 1);
            EXPECT_EQ(app.DealNo, 13u);
            EXPECT_EQ(d.Seat(0).Hand.GetCount(), 1) << "nothing further happens";
            EXPECT_EQ(events.log.back(), "match 1");
        }
    }
}

TEST_F(DealEnd, ScoresOutsideTheTwelveDealsAreNotWritten)
{
    OwnPiles({"KC", "2D", "3H", "AS"});
    // Deals 1 to 12 use indexes 0 to 11, so 13 and 0 would fall just past either end.
    app.DealNo = 13;
    Doc().ScoreDeal(kDealLoser);
    app.DealNo = 0;
    Doc().ScoreDeal(kDealLoser);
    for (const CPlayer& seat : Doc().Seats)
        EXPECT_EQ(std::accumulate(seat.DealScore.begin(), seat.DealScore.end(), 0u), 0u);
}

struct TurnsCase {
    const char* sitOut;
    int places; // how far in turn order the lead moves each deal
};
inline void PrintTo(const TurnsCase& c, std::ostream* os) { *os << "sitting out: " << c.sitOut; }


class TakingTurns : public DealEnd, public ::testing::WithParamInterface<TurnsCase> {};

TEST_P(TakingTurns, WholeDealsHaveFiftyTwoMovesAndPassTheLeadOn)
{
    const TurnsCase& c = GetParam();
    std::istringstream keys(c.sitOut);
    for (std::string key; keys >> key;)
        store.WriteInt("Players", key, 0);
    app.Opt.Lead = 2;
    app.Opt.bAutoStart = 1;
    CZelDoc& d = Doc();
    d.NewGame();
    std::vector<int> order{d.CurSeat};
    for (int seat = d.NextSeat(d.CurSeat, kActiveSeatsOnly); seat != order.front(); seat = d.NextSeat(seat, kActiveSeatsOnly))
        order.push_back(seat);
    // At the score table the penalty cards lie face up in the hands.
    int checked = 0;
    questions.onShowScores = [&] {
        for (const CPlayer& seat : d.Seats)
            if (seat.bActive) {
                // The deal number has moved on by now: after deal 1 it is 2, and the penalty lies
                // at index 0.
                EXPECT_EQ(seat.DealScore[app.DealNo - 2], static_cast<unsigned>(seat.Hand.SumRanks(SUIT_NONE, 0)));
                ++checked;
            }
    };
    // The first deal of a match waits even with auto start, so it is started by hand; the later
    // ones start themselves.
    d.StartDeal();
    for (size_t deal = 0; deal < 3; ++deal) {
        EXPECT_EQ(d.CurSeat, order[deal * static_cast<size_t>(c.places) % order.size()]) << "deal " << deal + 1;
        EXPECT_EQ(PlayToEnd(), 52);
    }
    EXPECT_EQ(checked, 3 * static_cast<int>(order.size()));
}

// The places are 52 modulo the number of players, plus 1: four or two players give 0 + 1 = 1,
// three give 1 + 1 = 2.
INSTANTIATE_TEST_SUITE_P(Players, TakingTurns,
                         ::testing::Values(TurnsCase{"", 1}, TurnsCase{"Active3", 2}, TurnsCase{"Active1 Active3", 1},
                                           TurnsCase{"Active2", 2}));
