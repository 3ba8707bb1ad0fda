#include "cards/Card.h"

CRect CCard::CardRect()
{
    // Every face this program ships is one card size, so measuring the face
    // comes down to taking that size.
    if (Size.cx == 0 || Size.cy == 0)
        Size = {kCardWidth, kCardHeight};
    return {Pos.x, Pos.y, Pos.x + Size.cx, Pos.y + Size.cy};
}

CRect CCard::CardRect() const
{
    const CSize size = (Size.cx == 0 || Size.cy == 0) ? CSize{kCardWidth, kCardHeight} : Size;
    return {Pos.x, Pos.y, Pos.x + size.cx, Pos.y + size.cy};
}
