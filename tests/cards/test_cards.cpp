/*
 * Exercises piles of cards: building, ordering, shuffling, searching and laying them out, along
 * with card numbering, the random generator and the list that only borrows cards. The helpers make
 * cards from plain numbers, and an order is read back bottom first as one vector, so a whole pile
 * can be compared at once. Random results are pinned by seeding the generator first, because its
 * sequence follows from the seed alone. Checks of places depend on the order of calls: a card
 * added to a stack can lie elsewhere than the same card after the pile is laid again from its
 * origin.
 */
#include "cards/CardPile.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// The face follows the number, as in a built pack, so card 36 gets face 437. Tests that need faces
// independent of numbers make their cards directly.
std::unique_ptr<CCard> MakeCard(int number)
{
    return std::make_unique<CCard>(number, kFirstFaceId + number);
}

// A pile holding the given card numbers, bottom first.
void Fill(CCardPile& pile, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        pile.AddCard(MakeCard(n));
}

std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> out;
    for (const auto& c : pile)
        out.push_back(c->Number);
    return out;
}

// The seed reaches the generator through BuildPack, so draws made after this call start from that
// seed, whatever was drawn before.
void BuildFullPack(CCardPile& pile, CRandom& random, uint32_t seed)
{
    std::vector<int> ids(kCardCount);
    std::iota(ids.begin(), ids.end(), kFirstFaceId);
    pile.BuildPack(ids, random, seed);
}

// Ranks count from 1, the ace, while card numbers count from 0, hence the minus one: the jack of
// hearts is 2 * 13 + 11 - 1 = 36.
constexpr int Card(int suit, int rank) { return suit * 13 + rank - 1; }

} // namespace

TEST(CardNumbering, SuitRankAndFace)
{
    CCard jackOfHearts(Card(SUIT_HEARTS, 11), 437);
    EXPECT_EQ(jackOfHearts.Number, 36);
    EXPECT_EQ(jackOfHearts.Suit(), SUIT_HEARTS);
    EXPECT_EQ(jackOfHearts.Rank(), 11);
    EXPECT_TRUE(jackOfHearts.IsJack());
    // The last card of the pack: 51 / 13 gives suit 3, and 51 % 13 + 1 gives rank 13.
    EXPECT_EQ(SuitOf(51), SUIT_SPADES);
    EXPECT_EQ(RankOf(51), 13);
    EXPECT_EQ(RankOf(0), 1);
}

TEST(Random, FollowsTheFormulaFromTheSeed)
{
    // Computed by hand from state * 214013 + 2531011, bits 16 to 30.
    CRandom random;
    random.Seed(1);
    uint32_t state = 1;
    for (int i = 0; i < 5; ++i) {
        // The product is meant to wrap at 32 bits, which unsigned arithmetic guarantees. From seed
        // 1 the first state is 2745024, and its bits from 16 up give 41.
        state = state * 214013u + 2531011u;
        EXPECT_EQ(random.Next(), static_cast<int>((state >> 16) & 0x7FFF));
    }
    random.Seed(1);
    EXPECT_EQ(random.Next(), 41);
    EXPECT_EQ(random.Next(), 18467);
    EXPECT_EQ(random.Next(), 6334);
    random.Seed(0);
    EXPECT_EQ(random.Next(), 38);
    EXPECT_EQ(random.Next(), 7719);
}

TEST(BuildPack, FiftyTwoFaceDownCardsInOrderAndSeeded)
{
    CCardPile deck;
    // Two cards lie in the pile beforehand, so the count of 52 also shows that building a pack
    // replaces the old contents.
    Fill(deck, {5, 6});
    CRandom random;
    BuildFullPack(deck, random, 1);
    ASSERT_EQ(deck.GetCount(), 52);
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(deck.At(i)->Number, i);
        EXPECT_EQ(deck.At(i)->FaceID, 401 + i);
        EXPECT_EQ(deck.At(i)->bFaceUp, 0);
        EXPECT_EQ(deck.At(i)->Hint, HINT_NONE);
    }
    // Suit -1 means any suit and rank 0 leaves no rank out. Each suit adds up to 1 + 2 + ... + 13
    // = 91, and four suits make 364.
    EXPECT_EQ(deck.SumRanks(-1, 0), 364);
    EXPECT_EQ(random.Next(), 41); // seeded with 1
}

TEST(TakeAllFrom, ReversesTheMovedCards)
{
    CCardPile from, to;
    Fill(from, {1, 2, 3});
    to.TakeAllFrom(from);
    EXPECT_TRUE(from.IsEmpty());
    // The same result as moving single cards off the top: 3 goes first and becomes the new bottom.
    EXPECT_EQ(Numbers(to), (std::vector<int>{3, 2, 1}));
}

TEST(SortCards, DescendingNumberFromTheBottom)
{
    CCardPile hand;
    hand.SetStep(24, 0);
    // The five of hearts is number 30, so it belongs between 51 and 0. The places are checked too,
    // because sorting must lay the fan again: the third card lies at 2 * 24 = 48.
    Fill(hand, {0, 51, Card(SUIT_HEARTS, 5)});
    hand.SortCards();
    EXPECT_EQ(Numbers(hand), (std::vector<int>{51, Card(SUIT_HEARTS, 5), 0}));
    EXPECT_EQ(hand.At(0)->Pos, (CPoint{0, 0}));
    EXPECT_EQ(hand.At(2)->Pos, (CPoint{48, 0}));
}

TEST(Shuffle, DrawsByTheGeneratorAndKeepsEveryCard)
{
    CCardPile pile;
    Fill(pile, {10, 20, 30});
    CRandom random;
    random.Seed(1);
    // Draws 41 % 3 = 2, 18467 % 2 = 1, then 0: cards 30, 20, 10, put back
    // in reverse drawing order.
    pile.Shuffle(random);
    EXPECT_EQ(Numbers(pile), (std::vector<int>{10, 20, 30}));

    CCardPile deck;
    // Building the pack seeds the generator again with 7, so the draws above have no effect on
    // this shuffle.
    BuildFullPack(deck, random, 7);
    deck.Shuffle(random);
    std::vector<int> numbers = Numbers(deck);
    std::vector<int> all(52);
    std::iota(all.begin(), all.end(), 0);
    // A changed order is certain only because the seed is fixed. Sorting the numbers afterwards
    // shows that no card was lost or doubled.
    EXPECT_NE(numbers, all);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, all);
}

TEST(PileGeometry, StackedAppendStepsOneCardEarlierThanRelay)
{
    CCardPile stack;
    stack.SetOrigin(100, 200);
    for (int i = 0; i < 7; ++i)
        stack.AddCard(MakeCard(i));
    // With no step set, the pile is a stack that shifts one pixel right and up for every eight
    // cards. Seven cards lie at the origin, and the eighth, at index 7, is the first to be shifted
    // when added.
    EXPECT_EQ(stack.NextCardPos(), (CPoint{101, 199}));
    stack.AddCard(MakeCard(7));
    stack.AddCard(MakeCard(8));
    EXPECT_EQ(stack.At(7)->Pos, (CPoint{101, 199}));
    stack.SetOrigin(100, 200); // re-lay
    // Laying the pile again counts from the index alone, so index 7 falls back to the origin and
    // index 8 becomes the first shifted card.
    EXPECT_EQ(stack.At(7)->Pos, (CPoint{100, 200}));
    EXPECT_EQ(stack.At(8)->Pos, (CPoint{101, 199}));
}

// Sorting and shuffling lay a stack as if its cards had been added again one
// by one, stepping at the eighth card, not as a re-lay would.
TEST(PileGeometry, SortedAndShuffledStacksLieAsIfBuiltCardByCard)
{
    CCardPile stack;
    stack.SetOrigin(100, 200);
    // Seventeen cards take in indices 7 and 15, where a card added singly takes its next step: (7
    // + 1) / 8 = 1 and (15 + 1) / 8 = 2.
    for (int n = 0; n < 17; ++n)
        stack.AddCard(MakeCard(n));
    const auto expectBuiltCardByCard = [&stack] {
        for (int i = 0; i < stack.GetCount(); ++i)
            EXPECT_EQ(stack.At(i)->Pos, (CPoint{100 + (i + 1) / 8, 200 - (i + 1) / 8})) << "card " << i;
    };
    stack.SetOrigin(100, 200); // a re-lay, so that only the operation under test can restore the places
    stack.SortCards();
    EXPECT_EQ(stack.At(0)->Number, 16);
    expectBuiltCardByCard();

    stack.SetOrigin(100, 200);
    CRandom random;
    random.Seed(3);
    stack.Shuffle(random);
    expectBuiltCardByCard();
}

// Equal numbers (never in one pack) end up in reverse order.
TEST(SortCards, EqualNumbersEndUpReversed)
{
    CCardPile pile;
    pile.SetStep(24, 0);
    // Faces 1 to 3 tell the equal sevens apart, since their numbers cannot show which card went
    // where.
    for (int face : {1, 2, 3})
        pile.AddCard(std::make_unique<CCard>(7, face));
    pile.AddCard(std::make_unique<CCard>(9, 4));
    pile.SortCards();
    std::vector<int> faces;
    for (const auto& c : pile)
        faces.push_back(c->FaceID);
    EXPECT_EQ(faces, (std::vector<int>{4, 3, 2, 1}));
}

TEST(PileGeometry, FullPackAppendedToAStackTopsOutSixPixelsUp)
{
    CCardPile deck;
    deck.SetOrigin(10, 50);
    CRandom random;
    BuildFullPack(deck, random, 0);
    // The last card has index 51, and (51 + 1) / 8 = 6, so it lies six pixels right of and above
    // the origin (10, 50).
    EXPECT_EQ(deck.TopCard()->Pos, (CPoint{16, 44}));
}

TEST(PileGeometry, FannedPileFollowsTheTopCardAndClosesUp)
{
    CCardPile hand;
    hand.SetOrigin(10, 20);
    hand.SetStep(24, 0);
    Fill(hand, {1, 2, 3});
    // The top card lies at 10 + 2 * 24 = 58, and the next slot is one step further, at 82.
    EXPECT_EQ(hand.NextCardPos(), (CPoint{82, 20}));
    // The removed card now belongs to the test. It stays alive in this variable, so its pointer
    // can be used below for a card the pile no longer holds.
    std::unique_ptr<CCard> middle = hand.RemoveCard(hand.At(1));
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->Number, 2);
    // Card 3 has moved from 58 to 34 to close the gap.
    EXPECT_EQ(hand.At(1)->Pos, (CPoint{34, 20}));
    // TakeTop leaves the others where they are.
    hand.SetStep(24, 0);
    std::unique_ptr<CCard> top = hand.TakeTop();
    EXPECT_EQ(top->Number, 3);
    EXPECT_EQ(hand.At(0)->Pos, (CPoint{10, 20}));
    EXPECT_EQ(hand.RemoveCard(middle.get()), nullptr) << "a card not in the pile is not removed";
}

TEST(TakeCard, TakesTheNumberedCardAndClosesUp)
{
    CCardPile hand;
    hand.SetOrigin(10, 20);
    hand.SetStep(24, 0);
    Fill(hand, {4, 8, 15});
    // The argument is a card number, not an index: 8 is the second of three cards. Card 15 then
    // closes up from 58 to 34.
    std::unique_ptr<CCard> taken = hand.TakeCard(8);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->Number, 8);
    EXPECT_EQ(Numbers(hand), (std::vector<int>{4, 15}));
    EXPECT_EQ(hand.At(1)->Pos, (CPoint{34, 20}));
    EXPECT_EQ(hand.TakeCard(8), nullptr) << "a card not in the pile is not taken";
    EXPECT_EQ(hand.GetCount(), 2);
}

// A pile that keeps no places orders, sorts and gives up its cards as any
// other; equal numbers (a hand-built fixture, never one pack) end up
// reversed, as a stable sort of the reversed pile would put them.
TEST(SortCards, PileWithoutPlacesSortsAsAPlacedOne)
{
    CRandom random;
    random.Seed(11);
    for (int trial = 0; trial < 200; ++trial) {
        // Sizes run from 0 to 8, so empty piles and single cards are covered as well.
        std::vector<int> numbers(static_cast<size_t>(trial % 9));
        for (int& n : numbers)
            n = static_cast<int>(random.Next() % 20);
        CCardPile placed, unplaced;
        placed.SetStep(24, 0);
        unplaced.SetStep(24, 0);
        unplaced.KeepNoPlaces();
        for (size_t i = 0; i < numbers.size(); ++i) {
            // The face holds the index at which the card was added, which makes cards of equal
            // number distinguishable in the comparison.
            placed.AddCard(std::make_unique<CCard>(numbers[i], static_cast<int>(i)));
            unplaced.AddCard(std::make_unique<CCard>(numbers[i], static_cast<int>(i)));
        }
        placed.SortCards();
        unplaced.SortCards();
        std::vector<std::pair<int, int>> expected;
        // Counting down with the decrement inside the condition stops after index 0 without
        // wrapping the unsigned index. For numbers 7, 9, 7 the reversed list is (7,2), (9,1),
        // (7,0), and the stable sort makes it (9,1), (7,2), (7,0).
        for (size_t i = numbers.size(); i-- > 0;)
            expected.emplace_back(numbers[i], static_cast<int>(i));
        std::stable_sort(expected.begin(), expected.end(), [](auto a, auto b) { return a.first > b.first; });
        for (const CCardPile* pile : {&placed, &unplaced}) {
            std::vector<std::pair<int, int>> got;
            for (const auto& c : *pile)
                got.emplace_back(c->Number, c->FaceID);
            EXPECT_EQ(got, expected) << "trial " << trial << (pile == &placed ? ", placed" : ", without places");
        }
        // A pile without places leaves its cards at (0, 0) even though a step was set and the
        // cards were sorted.
        for (int i = 0; i < unplaced.GetCount(); ++i)
            EXPECT_EQ(unplaced.At(i)->Pos, (CPoint{0, 0})) << "trial " << trial;
        for (int i = 0; i < placed.GetCount(); ++i)
            EXPECT_EQ(placed.At(i)->Pos, (CPoint{24 * i, 0})) << "trial " << trial;
    }
}

TEST(PileGeometry, PileRectCoversBottomAndTopOrNextSlot)
{
    CCardPile empty;
    empty.SetOrigin(5, 6);
    // A card is 71 wide and 96 high, and the rectangle holds left, top, right and bottom: 5 + 71 =
    // 76 and 6 + 96 = 102. An empty pile covers one card's room at its origin with either flag.
    EXPECT_EQ(empty.GetPileRect(false), (CRect{5, 6, 76, 102}));
    EXPECT_EQ(empty.GetPileRect(true), (CRect{5, 6, 76, 102}));
    EXPECT_EQ(empty.NextCardPos(), (CPoint{5, 6}));

    CCardPile column;
    column.SetOrigin(0, 0);
    column.SetStep(0, 3);
    Fill(column, {1, 2});
    // The second card starts at 3 and ends at 3 + 96 = 99. With the flag set, the rectangle
    // reaches over the next slot, which starts at 6 and ends at 102.
    EXPECT_EQ(column.GetPileRect(false), (CRect{0, 0, 71, 99}));
    EXPECT_EQ(column.GetPileRect(true), (CRect{0, 0, 71, 102}));
}

TEST(PileGeometry, HitTestExcludesEdgesAndPrefersTheUpperCard)
{
    CCardPile hand;
    hand.SetOrigin(0, 0);
    hand.SetStep(24, 0);
    Fill(hand, {1, 2});
    // The cards span 0 to 71 and 24 to 95 across, so x = 30 lies on both. The last points that hit
    // are one short of the right and bottom edges, here 94 and 95.
    EXPECT_EQ(hand.HitTest({30, 10})->Number, 2) << "overlap goes to the later card";
    EXPECT_EQ(hand.HitTest({10, 10})->Number, 1);
    EXPECT_EQ(hand.HitTest({24 + 71, 10}), nullptr) << "right edge is outside";
    EXPECT_EQ(hand.HitTest({30, 96}), nullptr) << "bottom edge is outside";
    EXPECT_EQ(hand.HitTest({24 + 70, 95})->Number, 2);
    EXPECT_EQ(hand.HitTest({-1, 10}), nullptr);
}

TEST(PileQueries, TieBreaksAndIgnoredRank)
{
    CCardPile hand;
    // J of clubs, 3 of hearts
    Fill(hand, {Card(SUIT_CLUBS, 11), Card(SUIT_HEARTS, 3)});
    // The second argument is a rank to pass over: without jacks the three is highest, and with 0
    // the jack takes part again.
    EXPECT_EQ(hand.FindHighest(-1, 11)->Number, Card(SUIT_HEARTS, 3));
    EXPECT_EQ(hand.FindHighest(-1, 0)->Number, Card(SUIT_CLUBS, 11));
    EXPECT_EQ(hand.FindHighest(SUIT_SPADES, 0), nullptr);

    CCardPile kings;
    Fill(kings, {Card(SUIT_CLUBS, 13), Card(SUIT_SPADES, 13), Card(SUIT_HEARTS, 2), Card(SUIT_DIAMONDS, 2)});
    EXPECT_EQ(kings.FindHighest(-1, 0)->Number, Card(SUIT_CLUBS, 13)) << "nearest the bottom";
    EXPECT_EQ(kings.FindLowest(-1, 0)->Number, Card(SUIT_HEARTS, 2)) << "nearest the bottom";
    // All four cards give 13 + 13 + 2 + 2 = 30. Passing over the kings leaves 4.
    EXPECT_EQ(kings.SumRanks(-1, 0), 30);
    EXPECT_EQ(kings.SumRanks(-1, 13), 4);
    EXPECT_EQ(kings.CountCards(-1, 2), 2);
    EXPECT_EQ(kings.CountCards(SUIT_SPADES, 0), 1);
    // Both ends of the range count, so 2 to 12 takes in the twos, and 13 to 13 below still finds a
    // king.
    EXPECT_EQ(kings.CountRankRange(-1, 2, 12), 2);
    EXPECT_EQ(kings.CountRankRange(SUIT_CLUBS, 13, 13), 1);
    EXPECT_EQ(kings.BestSuit(0), SUIT_CLUBS) << "clubs and spades tie at 13: the lower suit";

    CCardPile none;
    // An empty pile also answers clubs, so the suit alone does not tell a caller whether there
    // were cards.
    EXPECT_EQ(none.BestSuit(0), SUIT_CLUBS);
    EXPECT_EQ(none.FindLowest(-1, 0), nullptr);
}

TEST(PileFlags, FaceUpAndHintOnEveryCard)
{
    CCardPile pile;
    Fill(pile, {1, 2, 3});
    pile.SetFaceUp(1);
    pile.SetHint(HINT_PLAY);
    for (const auto& c : pile) {
        EXPECT_EQ(c->bFaceUp, 1);
        EXPECT_EQ(c->Hint, HINT_PLAY);
    }
}

TEST(CardList, OwnsNothingAndSharesTheQueries)
{
    CCardPile hand;
    Fill(hand, {Card(SUIT_SPADES, 9), Card(SUIT_CLUBS, 4)});
    {
        // The inner scope destroys the list before the pile is counted, which shows that neither
        // removing a card from the list nor the list's end touches the pile's cards.
        CCardList list(hand);
        list.Remove(hand.At(0));
        EXPECT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.FindHighest(-1, 0), hand.At(1));
    }
    EXPECT_EQ(hand.GetCount(), 2);
}

// A list holds at most one pack; more is refused, not written past its end.
TEST(CardList, RefusesMoreThanAPack)
{
    CCardPile pack;
    CRandom random;
    BuildFullPack(pack, random, 1);
    CCardList list(pack);
    EXPECT_EQ(list.GetCount(), kCardCount);
    // A card on the stack will do here, because the list never takes ownership. The count after
    // the throw shows that the refused card left the list as it was.
    CCard extra(0, kFirstFaceId);
    EXPECT_THROW(list.Add(&extra), std::length_error);
    EXPECT_EQ(list.GetCount(), kCardCount);
}
