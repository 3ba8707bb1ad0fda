#include "tests/players/Position.h"

namespace {

class Beginner : public Position, public ::testing::WithParamInterface<HandCase> {};

TEST_P(Beginner, ChoosesMove)
{
    EXPECT_EQ(Choose(GetParam(), 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Beginner, ::testing::Values(
    // Clubs 12 beat spades 7 (the J not counted); 7S is the plain suit-namer.
    HandCase{"worked example", true, "7H", SUIT_HEARTS, "JS 7S 4H 9C 3C", Up("7S", SUIT_CLUBS)},
    HandCase{"changes rather than follows", true, "7H", SUIT_HEARTS, "7D 5H 9C 8C", Up("7D", SUIT_CLUBS)},
    HandCase{"latest plain namer", true, "7H", SUIT_HEARTS, "7S 7D 7C 3C 2C", Up("7C", SUIT_CLUBS)},
    HandCase{"J as last resort", true, "7H", SUIT_HEARTS, "JS 4H 9C 3C 2C", Up("JS", SUIT_CLUBS)},
    HandCase{"no J rule, no namer", false, "7H", SUIT_HEARTS, "JS 4H 9C 3C 2C", Up("4H", SUIT_HEARTS)},
    // Strongest suit in play: its highest card, a J skipped only under the rule.
    HandCase{"follows strongest", true, "7H", SUIT_HEARTS, "JH 9H 7S 3C 2C", Up("9H", SUIT_HEARTS)},
    HandCase{"follows strongest, J plain", false, "7H", SUIT_HEARTS, "JH 9H 7S 3C 2C", Up("JH", SUIT_HEARTS)},
    // A hand of J's weighs nothing, so clubs is the strongest suit.
    HandCase{"J's only name clubs", true, "7H", SUIT_HEARTS, "JS JD", Up("JD", SUIT_CLUBS)},
    HandCase{"J's only, clubs in play", true, "7C", SUIT_CLUBS, "JS JD", Up("JS", SUIT_SPADES)},
    HandCase{"stuck: lowest, earliest", true, "7H", SUIT_HEARTS, "KS 3S 3D QC", Down("3S")},
    HandCase{"stuck: a J goes too", false, "7H", SUIT_HEARTS, "QS JS KD QC", Down("JS")},
    HandCase{"lead skips J", true, "", SUIT_NONE, "JS TS 5H 9D 2C", Up("TS", SUIT_SPADES)},
    HandCase{"lead J without rule", false, "", SUIT_NONE, "JS TS 5H 9D 2C", Up("JS", SUIT_SPADES)},
    HandCase{"lead tie: higher suit", true, "", SUIT_NONE, "KD KH 2C 3C 4C", Up("KH", SUIT_HEARTS)}));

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
