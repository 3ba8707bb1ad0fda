#include "table/TableLayout.h"

#include "cards/Card.h"

#include <algorithm>

namespace TableLayout {

CRect BottomArea(CSize client, int width)
{
    const int left = (client.cx - width) / 2;
    return {left, client.cy - kSeatHeight - 10, left + width, client.cy - 10};
}

CPlaces Places(CSize client)
{
    const int c = (client.cx - kSeatWidth) / 2;
    const int d = (client.cy - kSeatHeight) / 2;
    CPlaces p;
    p.Deck = {c + 15, d + 12};
    p.Centre = {client.cx / 2 + 15, d + 12};
    p.Left = {4, d, 4 + kSeatWidth, d + kSeatHeight};
    p.Across = {c, 10, c + kSeatWidth, 10 + kSeatHeight};
    p.Right = {client.cx - 4 - kSeatWidth, d, client.cx - 4, d + kSeatHeight};
    p.Bottom = BottomArea(client, kHumanPlayWidth);
    return p;
}

CPoint HandOrigin(const CRect& area) { return {area.left, area.top}; }

// Five cards of the hand end one pixel short of the own pile.
CPoint HandStep(const CRect& area) { return {(area.Width() - 2 * kCardWidth) / 4, 0}; }

CPoint OwnPileOrigin(const CRect& area) { return {area.right - 72, area.top}; }

// The column tightens as the pile grows, down to one pixel a card.
CPoint OwnPileStep(const CRect& area, int cards)
{
    const int m = std::max(cards, 8);
    return {0, std::max((area.Height() - kCardHeight) / (m - 1), 1)};
}

CRect NameRect(const CRect& area) { return {area.left, area.top + 99, area.right - 72, area.bottom}; }

CRect SuitIndicatorRect(const CRect& centrePile, CSize icon)
{
    const int x = centrePile.left - icon.cx - 2;
    const int y = centrePile.bottom - icon.cy + (icon.cy - kCardHeight) / 2;
    return {x, y, x + icon.cx, y + icon.cy};
}

double TableScale(CSize client)
{
    // In whole steps, so that no rounding lets a scale past the room.
    const int steps = std::min(client.cx * kScaleSteps / kRoom.cx, client.cy * kScaleSteps / kRoom.cy);
    return std::max(steps, kScaleSteps) / static_cast<double>(kScaleSteps);
}

} // namespace TableLayout
