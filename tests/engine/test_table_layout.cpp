/*
 * Checks the pixel positions CZelDoc and its piles work out for seats, hands, own piles, deck,
 * centre and suit indicator. Positions follow from a client size given to LayoutTable or a
 * rectangle given to SetArea, and a pile's step depends also on how many cards it holds. The
 * expected numbers rely on integer division truncating toward zero.
 */
#include "tests/engine/EngineTable.h"

namespace {

using TableLayout = EngineTable;

struct ColumnCase {
    int cards;
    // The seat leaves 120 - 96 = 24 pixels for the steps, shared among the cards after the first,
    // with 3 as the most and 1 as the least. 13 cards give 24 / 12 = 2, 14 give 24 / 13 = 1, and
    // 40 would give 0 but stay at 1.
    int step;
};
inline void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.cards << " cards"; }


class OwnPileColumn : public EngineTable, public ::testing::WithParamInterface<ColumnCase> {};

} // namespace

TEST_P(OwnPileColumn, StepShrinksAsThePileGrows)
{
    const ColumnCase& c = GetParam();
    CZelDoc& d = Doc();
    d.GatherCards();
    CPlayer& seat = d.Seat(0);
    for (int i = 0; i < c.cards; ++i)
        seat.OwnPile.AddCard(d.Deck.TakeTop());
    // Set after the cards are in the pile, so the step and the positions of cards already lying
    // there must be worked out again.
    seat.SetArea({4, 260, 204, 380});
    EXPECT_EQ(seat.OwnPile.Step(), (CPoint{0, c.step}));
    EXPECT_EQ(seat.OwnPile.Origin(), (CPoint{132, 260}));
    // Cards already there are laid out afresh.
    if (c.cards > 1) {
        EXPECT_EQ(seat.OwnPile.At(c.cards - 1)->Pos, (CPoint{132, 260 + (c.cards - 1) * c.step}));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, OwnPileColumn,
                         ::testing::Values(ColumnCase{0, 3}, ColumnCase{9, 3}, ColumnCase{10, 2}, ColumnCase{13, 2},
                                           ColumnCase{14, 1}, ColumnCase{40, 1}));

TEST_F(TableLayout, SeatsHandsNamesAndCentrePilesForAClientSize)
{
    CZelDoc& d = Doc();
    d.LayoutTable(954, 640);
    // The side seats are centred: (640 - 120) / 2 = 260.
    EXPECT_EQ(d.Seat(0).Area, (CRect{4, 260, 204, 380}));
    EXPECT_EQ(d.Seat(1).Area, (CRect{377, 10, 577, 130}));
    EXPECT_EQ(d.Seat(2).Area, (CRect{750, 260, 950, 380}));
    EXPECT_EQ(d.Seat(3).Area, (CRect{357, 510, 597, 630}));
    // A hand's step is (width - 142) / 4: 58 / 4 = 14 for a 200-pixel seat and 98 / 4 = 24 for the
    // human's 240.
    EXPECT_EQ(d.Seat(0).Hand.Step(), (CPoint{14, 0}));
    EXPECT_EQ(d.Seat(3).Hand.Step(), (CPoint{24, 0}));
    EXPECT_EQ(d.Seat(3).Hand.Origin(), (CPoint{357, 510}));
    EXPECT_EQ(d.Seat(3).OwnPile.Origin(), (CPoint{525, 510}));
    EXPECT_EQ(d.Seat(1).NameRect(), (CRect{377, 109, 505, 130}));
    EXPECT_EQ(d.Deck.Origin(), (CPoint{392, 272}));
    EXPECT_EQ(d.Deck.Origin().y, 640 / 2 - 48) << "the deck is centred vertically";
    EXPECT_EQ(d.Centre.Origin(), (CPoint{492, 272}));
}

TEST_F(TableLayout, SmallClientSizesGiveNegativeCoordinatesTruncatedTowardZero)
{
    CZelDoc& d = Doc();
    d.LayoutTable(197, 117);
    // (197 - 200) / 2 = -1 and (117 - 120) / 2 = -1, not -2.
    EXPECT_EQ(d.Deck.Origin(), (CPoint{14, 11}));
    EXPECT_EQ(d.Centre.Origin(), (CPoint{113, 11}));
    EXPECT_EQ(d.Seat(0).Area, (CRect{4, -1, 204, 119}));
    EXPECT_EQ(d.Seat(1).Area, (CRect{-1, 10, 199, 130}));
    // Only the halved coordinates are rounded; this left edge is 197 - 204 = -7 exactly.
    EXPECT_EQ(d.Seat(2).Area, (CRect{-7, -1, 193, 119}));
    // (197 - 240) / 2 = -21.
    EXPECT_EQ(d.Seat(3).Area, (CRect{-21, -13, 219, 107}));
    // A 170-pixel seat: (170 - 142) / 4 = 7; a 138-pixel one: -4 / 4 = -1.
    d.Seat(0).SetArea({0, 0, 170, 120});
    EXPECT_EQ(d.Seat(0).Hand.Step(), (CPoint{7, 0}));
    d.Seat(0).SetArea({0, 0, 138, 120});
    EXPECT_EQ(d.Seat(0).Hand.Step(), (CPoint{-1, 0}));
}

TEST_F(TableLayout, SuitIndicatorSitsLeftOfTheCentrePileCentredOnIt)
{
    CZelDoc& d = Doc();
    d.LayoutTable(954, 640);
    // Takes the cards back into the deck, so the centre is empty for the first checks and the deck
    // can supply the stack below.
    d.GatherCards();
    // An empty centre: its rectangle is the first slot.
    EXPECT_EQ(d.SuitIndicatorRect(), (CRect{492 - 23, 272 + 96 - 58, 492 - 2, 272 + 96 - 37}));
    // An even icon height centres without rounding: (20 - 96) / 2 = -38.
    EXPECT_EQ(d.SuitIndicatorRect({20, 20}), (CRect{492 - 22, 272 + 96 - 58, 492 - 2, 272 + 96 - 38}));
    // A climbing stack keeps it where its bottom card lies.
    for (int i = 0; i < 20; ++i)
        d.Centre.AddCard(d.Deck.TakeTop());
    EXPECT_EQ(d.SuitIndicatorRect(), (CRect{492 - 23, 272 + 96 - 58, 492 - 2, 272 + 96 - 37}));
}
