#include "engine/Player.h"
#include "engine/ZelDoc.h"

#include <algorithm>

// Where everything lies on the table for a given client size. All divisions
// truncate toward zero; nothing is clamped.

void CPlayer::SetArea(const CRect& area)
{
    Area = area;
    const int w = area.Width();
    const int h = area.Height();
    // Five cards of the hand end one pixel short of the own pile.
    Hand.SetStep((w - 2 * kCardWidth) / 4, 0);
    // The column tightens as the pile grows, down to one pixel a card.
    const int m = std::max(OwnPile.GetCount(), 8);
    const int s = std::max((h - kCardHeight) / (m - 1), 1);
    OwnPile.SetStep(0, s);
    Hand.SetOrigin(area.left, area.top);
    OwnPile.SetOrigin(area.right - 72, area.top);
}

CRect CPlayer::NameRect() const
{
    return {Area.left, Area.top + 99, Area.right - 72, Area.bottom};
}

void CZelDoc::LayoutTable(int cx, int cy)
{
    const int c = (cx - 200) / 2;
    const int d = (cy - 120) / 2;
    Deck.SetOrigin(c + 15, d + 12);
    Centre.SetOrigin(cx / 2 + 15, d + 12);
    Seat(0).SetArea({4, d, 204, d + 120});
    Seat(1).SetArea({c, 10, c + 200, 130});
    Seat(2).SetArea({cx - 204, d, cx - 4, d + 120});
    const int e = (cx - 240) / 2;
    Seat(3).SetArea({e, cy - 130, e + 240, cy - 10});
}

CRect CZelDoc::SuitIndicatorRect(CSize icon) const
{
    const CRect r = Centre.GetPileRect(false);
    const int x = r.left - icon.cx - 2;
    const int y = r.bottom - icon.cy + (icon.cy - kCardHeight) / 2;
    return {x, y, x + icon.cx, y + icon.cy};
}
