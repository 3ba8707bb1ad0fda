#include "tests/players/Position.h"

namespace {

struct LegalCase {
    const char* top; // "" for an empty centre pile
    int suitInPlay;
    bool jackRule;
    const char* card;
    bool legal;
    bool namesSuit;
};

std::ostream& operator<<(std::ostream& os, const LegalCase& c)
{
    return os << c.card << " on " << (*c.top ? c.top : "nothing") << (c.jackRule ? ", J rule" : "");
}

class LegalPlay : public Position, public ::testing::WithParamInterface<LegalCase> {};

TEST_P(LegalPlay, FollowsSuitRankOrJackRule)
{
    const LegalCase& c = GetParam();
    JRule(c.jackRule);
    if (*c.top)
        Top(c.top, c.suitInPlay);
    MoveCard(c.card, doc.Seat(0).Hand);
    EXPECT_EQ(doc.IsLegalPlay(*Card(c.card)), c.legal);
    EXPECT_EQ(doc.CanNameSuit(*Card(c.card)), c.namesSuit);
}

INSTANTIATE_TEST_SUITE_P(Cases, LegalPlay, ::testing::Values(
    LegalCase{"", SUIT_NONE, true, "JS", true, false},    // first move: anything, no naming
    LegalCase{"", SUIT_NONE, false, "4D", true, false},
    LegalCase{"7C", SUIT_CLUBS, true, "2C", true, false}, // suit in play
    LegalCase{"7C", SUIT_CLUBS, true, "7H", true, true},  // same rank, other suit
    LegalCase{"7C", SUIT_HEARTS, true, "2C", false, false}, // the top card's suit is not what counts
    LegalCase{"7C", SUIT_HEARTS, true, "3H", true, false},
    LegalCase{"7C", SUIT_HEARTS, true, "7H", true, true}, // suit in play and same rank
    LegalCase{"7C", SUIT_CLUBS, true, "JD", true, true},  // J rule: a J on anything
    LegalCase{"7C", SUIT_CLUBS, false, "JD", false, false},
    LegalCase{"7C", SUIT_CLUBS, false, "JC", true, false}, // J rule off: an ordinary club
    LegalCase{"JC", SUIT_DIAMONDS, false, "JH", true, true}, // ...naming only by rank
    LegalCase{"7C", SUIT_CLUBS, true, "KD", false, false}));

} // namespace

// The fixtures' card names: a mistyped name is reported as such, whatever its length.
TEST(CardNames, AMistypedNameIsRejected)
{
    EXPECT_EQ(CardNo("AC"), 0);
    EXPECT_EQ(CardNo("KS"), 51);
    for (const char* name : {"", "J", "JSX", "XS", "J1"})
        EXPECT_THROW(CardNo(name), std::invalid_argument) << '"' << name << '"';
}
