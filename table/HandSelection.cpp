#include "table/HandSelection.h"

#include "cards/Card.h"
#include "cards/CardPile.h"

#include <algorithm>

namespace {

// The first card with a hint mark, or -1.
int HintedIndex(const CCardPile& hand)
{
    for (int i = 0; i < hand.GetCount(); ++i)
        if (hand.At(i)->Hint != HINT_NONE)
            return i;
    return -1;
}

int IndexOfNumber(const CCardPile& hand, int number)
{
    for (int i = 0; i < hand.GetCount(); ++i)
        if (hand.At(i)->Number == number)
            return i;
    return -1;
}

} // namespace

void CHandSelection::Reset() { *this = CHandSelection(); }

int CHandSelection::Resolve(const CCardPile& hand)
{
    if (hand.GetCount() == 0)
        return -1;
    // A hint that has just appeared wins over where the keys left it.
    const int hinted = HintedIndex(hand);
    const int hintedNumber = hinted < 0 ? kNone : hand.At(hinted)->Number;
    if (hintedNumber != m_hinted) {
        m_hinted = hintedNumber;
        if (hinted >= 0) {
            SelectIndex(hand, hinted);
            return m_index;
        }
    }
    int index = IndexOfNumber(hand, m_number);
    if (index < 0)
        index = IndexOfNumber(hand, m_right);
    if (index < 0)
        index = IndexOfNumber(hand, m_left);
    SelectIndex(hand, index >= 0 ? index : std::min(m_index, hand.GetCount() - 1));
    return m_index;
}

CCard* CHandSelection::Selected(const CCardPile& hand)
{
    const int index = Resolve(hand);
    return index < 0 ? nullptr : hand.At(index);
}

void CHandSelection::Step(const CCardPile& hand, int by)
{
    const int index = Resolve(hand);
    if (index >= 0)
        SelectIndex(hand, std::clamp(index + by, 0, hand.GetCount() - 1));
}

void CHandSelection::SelectFirst(const CCardPile& hand)
{
    if (Resolve(hand) >= 0)
        SelectIndex(hand, 0);
}

void CHandSelection::SelectLast(const CCardPile& hand)
{
    if (Resolve(hand) >= 0)
        SelectIndex(hand, hand.GetCount() - 1);
}

void CHandSelection::SelectIndex(const CCardPile& hand, int index)
{
    m_index = index;
    m_number = hand.At(index)->Number;
    m_right = index + 1 < hand.GetCount() ? hand.At(index + 1)->Number : kNone;
    m_left = index > 0 ? hand.At(index - 1)->Number : kNone;
}
