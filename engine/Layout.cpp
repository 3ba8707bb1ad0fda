/*
 * Turns a client size into origins and steps for the piles: LayoutTable gives each seat its area,
 * and SetArea derives the seat's two piles from it.
 */
#include "engine/Player.h"
#include "engine/ZelDoc.h"
#include "table/TableLayout.h"

// The document's piles and seats take their places from the table layout.

void CPlayer::SetArea(const CRect& area)
{
    Area = area;
    const CPoint handStep = TableLayout::HandStep(area);
    // This step depends on the number of cards now in the pile, so a changed count needs a new
    // layout.
    const CPoint pileStep = TableLayout::OwnPileStep(area, OwnPile.GetCount());
    const CPoint handOrigin = TableLayout::HandOrigin(area);
    const CPoint pileOrigin = TableLayout::OwnPileOrigin(area);
    Hand.SetStep(handStep.x, handStep.y);
    OwnPile.SetStep(pileStep.x, pileStep.y);
    Hand.SetOrigin(handOrigin.x, handOrigin.y);
    OwnPile.SetOrigin(pileOrigin.x, pileOrigin.y);
}

CRect CPlayer::NameRect() const { return TableLayout::NameRect(Area); }

void CZelDoc::LayoutTable(int cx, int cy)
{
    // Kept so that RestoreMatch can lay the table out again without asking for the size.
    m_tableSize = {cx, cy};
    const TableLayout::CPlaces places = TableLayout::Places({cx, cy});
    Deck.SetOrigin(places.Deck.x, places.Deck.y);
    Centre.SetOrigin(places.Centre.x, places.Centre.y);
    Seat(0).SetArea(places.Left);
    Seat(1).SetArea(places.Across);
    Seat(2).SetArea(places.Right);
    Seat(kHumanSeat).SetArea(places.Bottom);
}

CRect CGameTable::SuitIndicatorRect(CSize icon) const
{
    return TableLayout::SuitIndicatorRect(Centre.GetPileRect(false), icon);
}
