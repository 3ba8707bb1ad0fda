#include "tests/players/Position.h"

#include <array>

namespace {

class Intermediate : public Position, public ::testing::WithParamInterface<HandCase> {};

TEST_P(Intermediate, ChoosesMove)
{
    EXPECT_EQ(Choose(GetParam(), 1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Intermediate, ::testing::Values(
    // Spades 9S, not the J, and not the beginner's pick of the highest card.
    HandCase{"lead from strongest suit", true, "", SUIT_NONE, "KH JS 9S 8S 3C", Up("9S", SUIT_SPADES)},
    HandCase{"lead J without rule", false, "", SUIT_NONE, "KH JS 9S 8S 3C", Up("JS", SUIT_SPADES)},
    HandCase{"no namer: highest of suit", true, "5C", SUIT_CLUBS, "KD 9C 4C 2H", Up("9C", SUIT_CLUBS)},
    // Four kept cards weigh 5 each: diamonds 3 x 5 + 9 beat spades 5 + 13.
    HandCase{"weight 5 from four kept", true, "5C", SUIT_CLUBS, "KS 5H 4D 3D 2D", Up("5H", SUIT_DIAMONDS)},
    // Three kept cards weigh 1 each: spades 1 + 13 beat diamonds 2 + 5.
    HandCase{"weight 1 from three kept", true, "5C", SUIT_CLUBS, "KS 5H 3D 2D", Up("5H", SUIT_SPADES)},
    // Clubs stay best: the highest legal card goes, a 9 of another suit.
    HandCase{"keep with another suit's namer", true, "9D", SUIT_CLUBS, "9H 8C 7C 6C 2D", Up("9H", SUIT_CLUBS)},
    // The J stays in hand while the 3 of clubs can follow.
    HandCase{"spares the J", true, "5C", SUIT_CLUBS, "JS 9D 8D 3C", Up("3C", SUIT_CLUBS)},
    HandCase{"spends the J", true, "5C", SUIT_CLUBS, "JS 9D 8D 4H", Up("JS", SUIT_DIAMONDS)},
    // All scores 0 make clubs best, the suit in play; the first J goes.
    HandCase{"keep with J's only", true, "5C", SUIT_CLUBS, "JS JD", Up("JS", SUIT_CLUBS)},
    HandCase{"stuck: fullest suit", false, "5C", SUIT_CLUBS, "QH 9D 3D KD 3S", Down("3D")},
    HandCase{"stuck: lower suit on equal count", false, "5C", SUIT_CLUBS, "KS 3S 3D KD", Down("3D")},
    HandCase{"stuck: J's count", false, "5C", SUIT_CLUBS, "QS JS 3S KD 3D", Down("3S")},
    HandCase{"stuck: a J goes", false, "5C", SUIT_CLUBS, "KD QD JD JS", Down("JD")}));

// Moving seat 2; clubs in play on the 5 of clubs; the hand's only legal card
// is 5H, and the left seat failed to follow spades.
TEST_F(Position, IntermediateWorkedExample)
{
    Top("5C", SUIT_CLUBS);
    Hand(2, "KS 8H 5H 9D 2D");
    GiveAnyCard(0);
    doc.MissedSuit[0] = SUIT_SPADES;
    EXPECT_EQ(Choose(2, 1), Up("5H", SUIT_SPADES));
    doc.MissedSuit[0] = SUIT_NONE;
    EXPECT_EQ(Choose(2, 1), Up("5H", SUIT_DIAMONDS));
}

// Seat 0 moves; without missed suits it changes to diamonds (kept 9D 3S 2S:
// diamonds 1 + 9 = 10, spades 2 + 5 = 7, hearts 0).
struct MissedCase {
    const char* what;
    std::array<int, 4> missed;
    int sitsOut;   // seat index or -1
    int emptyHand; // seat index or -1
    int expected;
};

std::ostream& operator<<(std::ostream& os, const MissedCase& c) { return os << c.what; }

class MissedSuits : public Position, public ::testing::WithParamInterface<MissedCase> {};

TEST_P(MissedSuits, WeighSuitsOthersFailedToFollow)
{
    const MissedCase& c = GetParam();
    Top("5C", SUIT_CLUBS);
    Hand(0, "5H 9D 3S 2S");
    for (int seat = 1; seat < 4; ++seat)
        if (seat != c.emptyHand)
            GiveAnyCard(seat);
    if (c.sitsOut >= 0)
        SitOut(c.sitsOut);
    doc.MissedSuit = c.missed;
    EXPECT_EQ(Choose(0, 1), Up("5H", c.expected));
}

constexpr int N = SUIT_NONE;
constexpr int S = SUIT_SPADES;
constexpr int H = SUIT_HEARTS;

INSTANTIATE_TEST_SUITE_P(Cases, MissedSuits, ::testing::Values(
    MissedCase{"none", {N, N, N, N}, -1, -1, SUIT_DIAMONDS},
    MissedCase{"another seat: +10", {N, S, N, N}, -1, -1, SUIT_SPADES},
    MissedCase{"own missed suit ignored", {S, N, N, N}, -1, -1, SUIT_DIAMONDS},
    MissedCase{"seat sitting out ignored", {N, N, S, N}, 2, -1, SUIT_DIAMONDS},
    MissedCase{"empty hand ignored", {N, N, N, S}, -1, 3, SUIT_DIAMONDS},
    MissedCase{"score 0: +2 only", {N, N, H, N}, -1, -1, SUIT_DIAMONDS},
    MissedCase{"score 0: +2 then +10", {N, H, N, H}, -1, -1, SUIT_HEARTS}));

// With 13 for diamonds, 2 + 10 for hearts falls short where 10 + 10 would not.
TEST_F(Position, MissedSuitOnEmptyScoreGivesTwoFirst)
{
    Top("5C", SUIT_CLUBS);
    Hand(0, "5H QD 3S 2S");
    for (int seat = 1; seat < 4; ++seat)
        GiveAnyCard(seat);
    doc.MissedSuit = {N, H, H, N};
    EXPECT_EQ(Choose(0, 1), Up("5H", SUIT_DIAMONDS));
}

} // namespace
