#include "tests/players/Position.h"

namespace {

// One position for seat 0: the J rule, the centre's top card ("" for a lead)
// with the suit in play, and the hand.
struct BeginnerCase {
    const char* what;
    bool jackRule;
    const char* top;
    int suitInPlay;
    const char* hand;
    Move expected;
};

std::ostream& operator<<(std::ostream& os, const BeginnerCase& c) { return os << c.what; }

class Beginner : public Position, public ::testing::WithParamInterface<BeginnerCase> {};

TEST_P(Beginner, ChoosesMove)
{
    const BeginnerCase& c = GetParam();
    JRule(c.jackRule);
    if (*c.top)
        Top(c.top, c.suitInPlay);
    Hand(0, c.hand);
    EXPECT_EQ(Choose(0, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Beginner, ::testing::Values(
    // Clubs 12 beat spades 7 (the J not counted); 7S is the plain suit-namer.
    BeginnerCase{"worked example", true, "7H", SUIT_HEARTS, "JS 7S 4H 9C 3C", Up("7S", SUIT_CLUBS)},
    BeginnerCase{"changes rather than follows", true, "7H", SUIT_HEARTS, "7D 5H 9C 8C", Up("7D", SUIT_CLUBS)},
    BeginnerCase{"latest plain namer", true, "7H", SUIT_HEARTS, "7S 7D 7C 3C 2C", Up("7C", SUIT_CLUBS)},
    BeginnerCase{"J as last resort", true, "7H", SUIT_HEARTS, "JS 4H 9C 3C 2C", Up("JS", SUIT_CLUBS)},
    BeginnerCase{"no J rule, no namer", false, "7H", SUIT_HEARTS, "JS 4H 9C 3C 2C", Up("4H", SUIT_HEARTS)},
    // Strongest suit in play: its highest card, a J skipped only under the rule.
    BeginnerCase{"follows strongest", true, "7H", SUIT_HEARTS, "JH 9H 7S 3C 2C", Up("9H", SUIT_HEARTS)},
    BeginnerCase{"follows strongest, J plain", false, "7H", SUIT_HEARTS, "JH 9H 7S 3C 2C", Up("JH", SUIT_HEARTS)},
    // A hand of J's weighs nothing, so clubs is the strongest suit.
    BeginnerCase{"J's only name clubs", true, "7H", SUIT_HEARTS, "JS JD", Up("JD", SUIT_CLUBS)},
    BeginnerCase{"J's only, clubs in play", true, "7C", SUIT_CLUBS, "JS JD", Up("JS", SUIT_SPADES)},
    BeginnerCase{"stuck: lowest, earliest", true, "7H", SUIT_HEARTS, "KS 3S 3D QC", Down("3S")},
    BeginnerCase{"stuck: a J goes too", false, "7H", SUIT_HEARTS, "QS JS KD QC", Down("JS")},
    BeginnerCase{"lead skips J", true, "", SUIT_NONE, "JS TS 5H 9D 2C", Up("TS", SUIT_SPADES)},
    BeginnerCase{"lead J without rule", false, "", SUIT_NONE, "JS TS 5H 9D 2C", Up("JS", SUIT_SPADES)},
    BeginnerCase{"lead tie: higher suit", true, "", SUIT_NONE, "KD KH 2C 3C 4C", Up("KH", SUIT_HEARTS)}));

// The advisor reads the human's hand in its own order: unsorted, the first
// of two equal cards is another card than sorted.
TEST_F(Position, AdvisorTakesEqualCardsInHandOrder)
{
    Hand(kHumanSeat, "KD KH 2C 3C 4C", false);
    ASSERT_EQ(CardName(doc.Human().Hand.At(0)), "KD");
    EXPECT_EQ(Choose(kHumanSeat, 0), Up("KD", SUIT_DIAMONDS));
    doc.Human().Hand.SortCards();
    EXPECT_EQ(Choose(kHumanSeat, 0), Up("KH", SUIT_HEARTS));
}

} // namespace
