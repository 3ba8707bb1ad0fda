#include "tests/players/Position.h"

namespace {

constexpr int kSkill = 2;

// Seat 0 leads; the next seat, seat 1, holds the given cards.
struct LeadCase {
    const char* what;
    bool jackRule;
    const char* hand;
    const char* nextHand;
    Move expected;
};

std::ostream& operator<<(std::ostream& os, const LeadCase& c) { return os << c.what; }

class ExpertLead : public Position, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(ExpertLead, LeadsIntoSuitNextSeatLacks)
{
    const LeadCase& c = GetParam();
    JRule(c.jackRule);
    Hand(0, c.hand);
    Hand(1, c.nextHand);
    EXPECT_EQ(Choose(0, kSkill), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpertLead, ::testing::Values(
    // Clubs 15, spades 14 with no bonus: the next seat could follow with its J.
    LeadCase{"worked example", true, "KS 3H QD 9C 4C", "JH 8H 7D 5D 2C", Up("9C", SUIT_CLUBS)},
    LeadCase{"worked example, 6H", true, "KS 3H QD 9C 4C", "6H 8H 7D 5D 2C", Up("KS", SUIT_SPADES)},
    LeadCase{"bonus despite J, rule off", false, "KS 3H QD 9C 4C", "JH 8H 7D 5D 2C", Up("KS", SUIT_SPADES)},
    // Clubs score 2 + 11 + 5, but the next seat holds a 9: the highest card of
    // the suit with the largest sum goes instead.
    LeadCase{"steps away from held rank", true, "KS 9C 2C 3D 4H", "9H 8S 7S 5D 2D", Up("KS", SUIT_SPADES)},
    LeadCase{"rank not held", true, "KS 9C 2C 3D 4H", "6H 8S 7S 5D 2D", Up("9C", SUIT_CLUBS)}));

// The advisor at seat 3 leads; the left seat sits out, so the seat after it
// is across. Were the empty left seat taken as next, spades would earn the
// bonus and K of spades would lead.
TEST_F(Position, ExpertNextSeatSkipsSeatSittingOut)
{
    SitOut(0);
    Hand(kHumanSeat, "KS 3H QD 9C 4C");
    Hand(1, "JH 8H 7D 5D 2C");
    EXPECT_EQ(Choose(kHumanSeat, kSkill), Up("9C", SUIT_CLUBS));
}

// Clubs in play on the 5 of clubs; seat 0 must change with 5H; the other
// seats' hands and the next draw decide the suit.
class ExpertFollow : public Position {
protected:
    void SetUp() override
    {
        Top("5C", SUIT_CLUBS);
        Hand(0, "5H 9D 3S 2S");
    }
};

// Kept 9D 3S 2S weigh diamonds 10, spades 7. The next draw makes four
// outlook cards (weight 5) and may turn the suit; the other levels never
// look at it.
TEST_F(ExpertFollow, NextDrawCountsInOutlook)
{
    Hand(1, "5D"); // holds the namer's rank: the walk stops at once
    EmptyDeck();
    EXPECT_EQ(Choose(0, kSkill), Up("5H", SUIT_DIAMONDS));
    NextDraw("4S");
    EXPECT_EQ(Choose(0, kSkill), Up("5H", SUIT_SPADES));
    EXPECT_EQ(Choose(0, 1), Up("5H", SUIT_DIAMONDS));
    EXPECT_EQ(Choose(0, 0), Up("5H", SUIT_DIAMONDS));
    NextDraw("KD");
    EXPECT_EQ(Choose(0, kSkill), Up("5H", SUIT_DIAMONDS));
}

// Seats 1 and 2 hold no spade (+2 each: 11 beats diamonds 10); the human
// holds one.
TEST_F(ExpertFollow, SeatsThatCannotFollowRaiseSuit)
{
    EmptyDeck();
    Hand(1, "KD QD 8H");
    Hand(2, "TD 7H 6H");
    Hand(3, "4D 6C 8S");
    EXPECT_EQ(Choose(0, kSkill), Up("5H", SUIT_SPADES));
}

TEST_F(ExpertFollow, WalkStopsAtSeatHoldingNamersRank)
{
    EmptyDeck();
    Hand(1, "KD QD 5D");
    Hand(2, "TD 7H 6H");
    Hand(3, "4D 6C 8S");
    EXPECT_EQ(Choose(0, kSkill), Up("5H", SUIT_DIAMONDS));
}

// The right seat sits out with no cards: counted, it would lack spades.
TEST_F(ExpertFollow, WalkSkipsSeatSittingOut)
{
    EmptyDeck();
    Hand(1, "KD QD 8H");
    SitOut(2);
    Hand(3, "4D 6C 8S");
    EXPECT_EQ(Choose(0, kSkill), Up("5H", SUIT_DIAMONDS));
}

// Two seats at the table. The outlook is the ace of spades alone (total 1):
// the human's 2 of spades (total 2) lifts clubs, diamonds and hearts from
// 0 to 2, level with spades, and clubs, the suit in play, wins the tie.
TEST_F(Position, ExpertSuitScoringNothingStartsAtTwo)
{
    SitOut(0);
    SitOut(2);
    EmptyDeck();
    Top("5C", SUIT_CLUBS);
    Hand(1, "5H AS");
    Hand(kHumanSeat, "2S");
    EXPECT_EQ(Choose(1, kSkill), Up("5H", SUIT_CLUBS));
}

// The J would be spared if the next draw, a club, counted as a card to
// follow with; it does not, so the J changes the suit.
TEST_F(Position, ExpertNextDrawIsNoCardToFollowWith)
{
    Top("5C", SUIT_CLUBS);
    Hand(0, "JS 9D 8D 4H");
    Hand(1, "JD"); // holds the J's rank: the walk stops at once
    NextDraw("3C");
    EXPECT_EQ(Choose(0, kSkill), Up("JS", SUIT_DIAMONDS));
}

// Two 3s; spades and diamonds hold two cards each, so the lower suit's 3
// goes, until the next draw makes spades the fuller suit.
TEST_F(Position, ExpertStuckCountsNextDraw)
{
    JRule(false);
    Top("5C", SUIT_CLUBS);
    Hand(0, "KS 3S 3D KD");
    EmptyDeck();
    EXPECT_EQ(Choose(0, kSkill), Down("3D"));
    NextDraw("QS");
    EXPECT_EQ(Choose(0, kSkill), Down("3S"));
    EXPECT_EQ(Choose(0, 1), Down("3D"));
}

} // namespace
