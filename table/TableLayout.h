#pragma once

#include "cards/Geometry.h"

// Where everything lies on the table for a given client size. All divisions
// truncate toward zero; nothing is clamped, so a small window gives negative
// coordinates rather than overlapping piles.
namespace TableLayout {

// A seat's area: a computer seat's always, the human's once its penalty
// cards are shown at the end of a deal.
constexpr int kSeatWidth = 200;
constexpr int kSeatHeight = 120;
// The human's area while the hand is played, wider so that its cards fan out
// further and are easier to click.
constexpr int kHumanPlayWidth = 240;

// The deck's and the centre pile's origins and the four seats' areas.
struct CPlaces {
    CPoint Deck;
    CPoint Centre;
    CRect Left;
    CRect Across;
    CRect Right;
    CRect Bottom; // the human's, kHumanPlayWidth wide
};
CPlaces Places(CSize client);

// The human's area of the given width, centred along the bottom edge.
CRect BottomArea(CSize client, int width);

// Inside a seat's area: the hand is a row from the top left corner, the own
// pile a column at the right edge that tightens as it grows.
CPoint HandOrigin(const CRect& area);
CPoint HandStep(const CRect& area);
CPoint OwnPileOrigin(const CRect& area);
CPoint OwnPileStep(const CRect& area, int cards);
// Where the name is written: below the hand, left of the own pile.
CRect NameRect(const CRect& area);

// The suit indicator: left of the centre pile, centred on a card's height
// from the pile's bottom edge.
CRect SuitIndicatorRect(const CRect& centrePile, CSize icon);

// The table is laid out for a client of the room it was made for, the
// default window's: the seats, the deck and the centre pile then lie well
// apart, and a hand revealed at the end of a deal has the space it takes.
// A larger client shows the same layout larger, by the table scale.
constexpr CSize kRoom{952, 624};
// The steps the scale takes: whole device pixels at the common screen
// scales, and few enough that a resize seldom meets a new one.
constexpr int kScaleSteps = 8;
// The largest scale (at least 1, in steps of 1/kScaleSteps) at which a
// client of (cx / scale, cy / scale) still holds the room.
double TableScale(CSize client);

} // namespace TableLayout
