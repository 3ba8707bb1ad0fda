/*
 * Keeps the selection on a card through changes of the hand by remembering card numbers, not
 * pointers. Index looks the remembered card, or its nearest substitute, up in the hand as it is
 * now. Keys, hints and changes of the hand all end in SelectIndex, which records what the next
 * search needs.
 */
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

// The card itself, else the neighbour on its right, else the one on its
// left, else the place where it was.
int CHandSelection::Index(const CCardPile& hand) const
{
    if (hand.GetCount() == 0)
        return -1;
    for (int number : {m_number, m_right, m_left})
        if (const int index = IndexOfNumber(hand, number); index >= 0)
            return index;
    // Also reached after Reset, where no number is remembered and index 0 gives the leftmost card.
    // A last index of 4 in a hand now of 3 cards gives 2.
    return std::min(m_index, hand.GetCount() - 1);
}

CCard* CHandSelection::Selected(const CCardPile& hand) const
{
    const int index = Index(hand);
    return index < 0 ? nullptr : hand.At(index);
}

void CHandSelection::Follow(const CCardPile& hand)
{
    // Selecting the found card again refreshes its neighbours, so a later loss passes to those it
    // has now.
    if (const int index = Index(hand); index >= 0)
        SelectIndex(hand, index);
}

void CHandSelection::HintShown(const CCardPile& hand)
{
    const int hinted = HintedIndex(hand);
    // The same mark seen again must not pull the selection back from where the keys took it.
    if (hinted < 0 || hand.At(hinted)->Number == m_hinted) {
        Follow(hand);
        return;
    }
    m_hinted = hand.At(hinted)->Number;
    SelectIndex(hand, hinted);
}

void CHandSelection::Step(const CCardPile& hand, int by)
{
    if (const int index = Index(hand); index >= 0)
        SelectIndex(hand, std::clamp(index + by, 0, hand.GetCount() - 1));
}

void CHandSelection::SelectFirst(const CCardPile& hand)
{
    if (hand.GetCount() > 0)
        SelectIndex(hand, 0);
}

void CHandSelection::SelectLast(const CCardPile& hand)
{
    if (hand.GetCount() > 0)
        SelectIndex(hand, hand.GetCount() - 1);
}

void CHandSelection::SelectIndex(const CCardPile& hand, int index)
{
    m_index = index;
    m_number = hand.At(index)->Number;
    m_right = index + 1 < hand.GetCount() ? hand.At(index + 1)->Number : kNone;
    m_left = index > 0 ? hand.At(index - 1)->Number : kNone;
}
