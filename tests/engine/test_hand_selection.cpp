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
    EXPECT_EQ(s.Index(empty), -1);
}

// The view tells the selection of every change to the hand, as the game's
// events report them.
TEST(HandSelection, FollowsItsCardThroughSortingAndDraws)
{
    CCardPile hand;
    Fill(hand, {"7H", "2C", "KS", "4D"});
    CHandSelection s;
    s.Step(hand, 2); // KS
    hand.SortCards();
    s.Follow(hand);
    EXPECT_EQ(Selected(s, hand), "KS");
    hand.AddCard(std::make_unique<CCard>(CardNo("AC"), 401));
    s.Follow(hand);
    hand.SortCards();
    s.Follow(hand);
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
        s.Follow(hand);
        hand.AddCard(std::make_unique<CCard>(CardNo("AC"), 401));
        s.Follow(hand);
        hand.SortCards();
        s.Follow(hand);
        EXPECT_EQ(Selected(s, hand), c.expected) << c.select;
    }
}

// The neighbour is the one the card had when it left, not the one it had
// when the keys last moved.
TEST(HandSelection, TheNeighbourIsTheOneOfTheHandAsItLastChanged)
{
    CCardPile hand;
    Fill(hand, {"5C", "2C"});
    CHandSelection s;
    s.SelectFirst(hand); // 5C, 2C on its right
    hand.AddCard(std::make_unique<CCard>(CardNo("3C"), 401));
    hand.SortCards(); // 5C 3C 2C
    s.Follow(hand);
    hand.RemoveCard(Find(hand, "5C"));
    s.Follow(hand);
    EXPECT_EQ(Selected(s, hand), "3C");
}

TEST(HandSelection, ANewHintTakesItAndThenTheKeysMoveOn)
{
    CCardPile hand;
    Fill(hand, {"7H", "2C", "KS"});
    CHandSelection s;
    EXPECT_EQ(Selected(s, hand), "7H");
    Find(hand, "KS")->Hint = HINT_DISCARD;
    s.HintShown(hand);
    EXPECT_EQ(Selected(s, hand), "KS");
    s.Step(hand, -1);
    s.HintShown(hand); // the same advice again does not pull it back
    EXPECT_EQ(Selected(s, hand), "2C");
    hand.SetHint(HINT_NONE);
    s.HintGone();
    EXPECT_EQ(Selected(s, hand), "2C");
    Find(hand, "KS")->Hint = HINT_DISCARD;
    s.HintShown(hand); // advice given anew
    EXPECT_EQ(Selected(s, hand), "KS");
    s.Reset();
    EXPECT_EQ(Selected(s, hand), "7H");
}
