#include "table/HandSelection.h"

#include "../support/CardTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

void Fill(CCardPile& hand, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        hand.AddCard(std::make_unique<CCard>(CardNo(name), 401 + CardNo(name)));
}

CCard* Find(const CCardPile& hand, const char* name)
{
    for (const auto& card : hand)
        if (card->Number == CardNo(name))
            return card.get();
    return nullptr;
}

std::string Selected(CHandSelection& s, const CCardPile& hand) { return CardName(s.Selected(hand)); }

} // namespace

TEST(HandSelection, StartsLeftmostAndStopsAtTheEnds)
{
    CCardPile hand;
    Fill(hand, {"7H", "2C", "KS"});
    CHandSelection s;
    EXPECT_EQ(Selected(s, hand), "7H");
    s.Step(hand, -1);
    EXPECT_EQ(Selected(s, hand), "7H");
    s.Step(hand, 1);
    EXPECT_EQ(Selected(s, hand), "2C");
    s.SelectLast(hand);
    s.Step(hand, 1);
    EXPECT_EQ(Selected(s, hand), "KS");
    s.SelectFirst(hand);
    EXPECT_EQ(Selected(s, hand), "7H");
    const CCardPile empty;
    EXPECT_EQ(s.Resolve(empty), -1);
}

TEST(HandSelection, FollowsItsCardThroughSortingAndDraws)
{
    CCardPile hand;
    Fill(hand, {"7H", "2C", "KS", "4D"});
    CHandSelection s;
    s.Step(hand, 2); // KS
    hand.SortCards();
    EXPECT_EQ(Selected(s, hand), "KS");
    hand.AddCard(std::make_unique<CCard>(CardNo("AC"), 401));
    hand.SortCards();
    EXPECT_EQ(Selected(s, hand), "KS");
}

// A card gone from the hand hands the selection to its right neighbour,
// the rightmost card to its left one, wherever they lie afterwards.
TEST(HandSelection, PassesToTheNeighbourWhenItsCardHasGone)
{
    struct Case {
        int select;
        const char* expected;
    };
    for (const Case c : {Case{1, "KS"}, Case{3, "KS"}, Case{0, "2C"}}) {
        CCardPile hand;
        Fill(hand, {"7H", "2C", "KS", "4D"});
        CHandSelection s;
        s.Step(hand, c.select);
        CCard* gone = s.Selected(hand);
        hand.RemoveCard(gone);
        hand.AddCard(std::make_unique<CCard>(CardNo("AC"), 401));
        hand.SortCards();
        EXPECT_EQ(Selected(s, hand), c.expected) << c.select;
    }
}

TEST(HandSelection, ANewHintTakesItAndThenTheKeysMoveOn)
{
    CCardPile hand;
    Fill(hand, {"7H", "2C", "KS"});
    CHandSelection s;
    EXPECT_EQ(Selected(s, hand), "7H");
    Find(hand, "KS")->Hint = HINT_DISCARD;
    EXPECT_EQ(Selected(s, hand), "KS");
    s.Step(hand, -1);
    EXPECT_EQ(Selected(s, hand), "2C"); // the same hint does not pull it back
    hand.SetHint(HINT_NONE);
    EXPECT_EQ(Selected(s, hand), "2C");
    s.Reset();
    EXPECT_EQ(Selected(s, hand), "7H");
}
