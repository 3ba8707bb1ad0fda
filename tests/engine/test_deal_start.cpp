/*
 * Tests how a deal begins: NewGame gathers and shuffles the cards, draws a leader when app.DealNo
 * is 1, and deals five to each seat that takes part. The first deal of a match then waits for
 * StartDeal, while a later one goes straight into play when auto start is on. The tests set the
 * deal number and options, call NewGame or DealCards, and read the result from the piles and from
 * the event log, whose last entry shows how far the deal got.
 */
#include "tests/engine/EngineTable.h"

#include <algorithm>
#include <set>

namespace {

using DealStart = EngineTable;

// Reads the numbers from the back, so ascending there means they fall from bottom to top.
bool SortedDescending(const CCardPile& pile)
{
    const auto n = Numbers(pile);
    return std::is_sorted(n.rbegin(), n.rend());
}

} // namespace

TEST_F(DealStart, FirstDealOfAMatchIsDealtStillAndWaitsForStart)
{
    app.Opt.AnimationSpeed = 8;
    app.Opt.bAutoStart = 1;
    CZelDoc& d = Doc();
    d.NewGame();

    // Twenty cards from the deck, each told as it goes and as it lands.
    EXPECT_EQ(events.log.front(), "dealing 1");
    EXPECT_EQ(events.log.back(), "dealt");
    EXPECT_EQ(events.Count("moving"), 20);
    EXPECT_EQ(events.Count("moved"), 20);
    for (const std::string& e : events.Of("moving"))
        EXPECT_NE(e.find(" deck>hand"), std::string::npos) << e;
    EXPECT_EQ(app.bPlaying, 0);
    EXPECT_EQ(d.MoveNo, 0u);
    EXPECT_EQ(d.CurSuit, SUIT_NONE);
    for (int missed : d.MissedSuit)
        EXPECT_EQ(missed, SUIT_NONE);
    EXPECT_EQ(d.Deck.GetCount(), 32);
    EXPECT_TRUE(d.Centre.IsEmpty());
    for (int i = 0; i < kSeatCount; ++i) {
        const CPlayer& seat = d.Seat(i);
        EXPECT_EQ(seat.Hand.GetCount(), 5) << i;
        EXPECT_TRUE(seat.OwnPile.IsEmpty()) << i;
        EXPECT_TRUE(SortedDescending(seat.Hand)) << i;
        for (const auto& c : seat.Hand) {
            EXPECT_EQ(c->bFaceUp, i == kHumanSeat ? 1 : 0) << i;
            EXPECT_EQ(c->Hint, HINT_NONE);
        }
    }
    for (const auto& c : d.Deck)
        EXPECT_EQ(c->bFaceUp, 0);
    // 240 wide for five cards, centred on 477, half of the table's width of 954.
    EXPECT_EQ(d.Human().Area, (CRect{357, 510, 597, 630}));
}

struct LaterDealCase {
    int animationSpeed;
    int autoStart;
    bool started;
};
inline void PrintTo(const LaterDealCase& c, std::ostream* os) { *os << c.animationSpeed << " speed, auto " << c.autoStart; }


class LaterDeal : public EngineTable, public ::testing::WithParamInterface<LaterDealCase> {};

// How the cards are shown is the screen's affair: the deal is told the same
// way at every speed.
TEST_P(LaterDeal, StartsAsTheOptionsSay)
{
    const LaterDealCase c = GetParam();
    app.Opt.AnimationSpeed = c.animationSpeed;
    app.Opt.bAutoStart = c.autoStart;
    CZelDoc& d = Doc();
    d.NewGame();
    // The first deal of a match waits even with auto start, so a second one is dealt; the log is
    // cleared to hold that one alone.
    app.DealNo = 2;
    events.log.clear();
    d.NewGame();

    EXPECT_EQ(events.log.front(), "dealing 2");
    EXPECT_EQ(events.Count("moving"), 20);
    EXPECT_EQ(app.bPlaying, c.started ? 1 : 0);
    EXPECT_EQ(d.MoveNo, c.started ? 1u : 0u);
    const std::string last = c.started ? "turn " + std::to_string(d.CurSeat) + " 1" : "dealt";
    EXPECT_EQ(events.log.back(), last);
}

INSTANTIATE_TEST_SUITE_P(Options, LaterDeal,
                         ::testing::Values(LaterDealCase{8, 1, true}, LaterDealCase{8, 0, false},
                                           LaterDealCase{0, 1, true}, LaterDealCase{0, 0, false}));

TEST_F(DealStart, LeaderGetsTheTopCardThenTheOthersInTurnOrder)
{
    // With sorting off the human's hand keeps the order of dealing, which the check further down
    // relies on.
    app.Opt.bSort = 0;
    CZelDoc& d = Doc();
    d.GatherCards();
    std::vector<int> fromTop = Numbers(d.Deck);
    std::reverse(fromTop.begin(), fromTop.end());
    d.CurSeat = 2;
    d.DealCards();

    EXPECT_EQ(d.CurSeat, 2);
    // Seat 2 leads, then 3, 0, 1: every fourth card from the top is one seat's.
    const int order[] = {2, 3, 0, 1};
    // Here k is the place in turn order: seat 3 has k = 1 and gets cards 1, 5, 9, 13 and 17 from
    // the top. Sets are compared, as the order within a hand does not matter here.
    for (int k = 0; k < 4; ++k) {
        std::set<int> dealt;
        for (int round = 0; round < 5; ++round)
            dealt.insert(fromTop[static_cast<size_t>(round * 4 + k)]);
        const auto held = Numbers(d.Seat(order[k]).Hand);
        EXPECT_EQ(std::set<int>(held.begin(), held.end()), dealt) << order[k];
    }
    // Unsorted, the human's hand lies as dealt, the first card at the bottom.
    const std::vector<int> human{fromTop[1], fromTop[5], fromTop[9], fromTop[13], fromTop[17]};
    EXPECT_EQ(Numbers(d.Human().Hand), human);
    EXPECT_EQ(d.Deck.TopCard()->Number, fromTop[20]);
}

struct SitOutCase {
    const char* keys; // Active values written as 0
    std::vector<int> handSizes;
    int deck;
};
inline void PrintTo(const SitOutCase& c, std::ostream* os) { *os << c.keys; }


class SitOut : public EngineTable, public ::testing::WithParamInterface<SitOutCase> {};

TEST_P(SitOut, SeatsThatSitOutGetNoCards)
{
    const SitOutCase& c = GetParam();
    std::istringstream keys(c.keys);
    for (std::string key; keys >> key;)
        store.WriteInt("Players", key, 0);
    CZelDoc& d = Doc();
    // The leader is random, so several matches are drawn to give a seat that sits out a chance to
    // be picked wrongly; a deal number of 1 makes NewGame draw anew.
    for (int match = 0; match < 5; ++match) {
        app.DealNo = 1;
        d.NewGame();
        EXPECT_TRUE(d.Seat(d.CurSeat).bActive) << "a leader that sits out";
        for (int i = 0; i < kSeatCount; ++i)
            EXPECT_EQ(d.Seat(i).Hand.GetCount(), c.handSizes[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(d.Deck.GetCount(), c.deck);
    }
}

// Active1 is seat 0, so a key's number is one above the seat's index. Three hands leave 52 - 15 =
// 37 cards, two leave 52 - 10 = 42.
INSTANTIATE_TEST_SUITE_P(Players, SitOut,
                         ::testing::Values(SitOutCase{"Active1", {0, 5, 5, 5}, 37},
                                           SitOutCase{"Active2", {5, 0, 5, 5}, 37},
                                           SitOutCase{"Active1 Active3", {0, 5, 0, 5}, 42}));

TEST_F(DealStart, NewMatchClearsScoresAndDrawsTheLeaderAfterTheShuffle)
{
    CZelDoc& d = Doc();
    d.NewGame();
    d.Seat(0).DealScore[0] = 9;
    d.CurSeat = 1;

    // A later deal keeps the scores and the leader chosen at the deal's end.
    app.DealNo = 2;
    d.NewGame();
    EXPECT_EQ(d.Seat(0).DealScore[0], 9u);
    EXPECT_EQ(d.CurSeat, 1);

    app.DealNo = 1;
    // The copy runs ahead of the document: one draw per card for the shuffle, then one more for
    // the leader. Drawing in another order, or more often, could make the leaders differ.
    CRandom expected = d.Random;
    for (int i = 0; i < kCardCount; ++i)
        expected.Next();
    const int leader = expected.Next() % 4;
    d.NewGame();
    EXPECT_EQ(d.CurSeat, leader);
    EXPECT_EQ(d.Seat(0).DealScore[0], 0u);
}

TEST_F(DealStart, GatheringTurnsEveryCardDownWithoutHints)
{
    CZelDoc& d = Doc();
    d.NewGame();
    d.StartDeal();
    // Cards now lie in an own pile, the centre and the hands, with a face-up card and a hint among
    // them, so that gathering has something to undo.
    d.Seat(2).OwnPile.AddCard(d.Deck.TakeTop());
    d.Centre.AddCard(d.Deck.TakeTop());
    d.Centre.TopCard()->bFaceUp = 1;
    d.Human().Hand.At(0)->Hint = HINT_PLAY;
    d.GatherCards();

    EXPECT_EQ(app.bPlaying, 0);
    EXPECT_EQ(d.Deck.GetCount(), kCardCount);
    // 52 distinct numbers show that no card was lost or gathered twice.
    std::set<int> seen;
    for (const auto& c : d.Deck) {
        seen.insert(c->Number);
        EXPECT_EQ(c->bFaceUp, 0);
        EXPECT_EQ(c->Hint, HINT_NONE);
    }
    EXPECT_EQ(seen.size(), 52u);
}
