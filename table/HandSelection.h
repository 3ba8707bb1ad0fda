#pragma once

class CCard;
class CCardPile;

// The card of the human's hand that the keyboard points at. It is kept by
// the card's number and told of every change to the hand, so it stays on
// the same card when the hand is sorted or a card is drawn; when that card
// has left the hand it passes to the neighbour it had on the right (on the
// left for the rightmost card), wherever that lies now. A new hint mark
// takes it onto the advisor's card.
class CHandSelection {
public:
    // Back to the leftmost card, as at the start of a deal.
    void Reset();
    // The hand has changed: a card came or went, or the cards lie in
    // another order.
    void Follow(const CCardPile& hand);
    // The advisor has marked a card: the selection goes there, unless the
    // keys have already moved on from that same mark.
    void HintShown(const CCardPile& hand);
    // The marks are gone; the next mark is new advice even on the same card.
    void HintGone() { m_hinted = kNone; }

    // The selected card's index in hand, or -1 for an empty hand.
    int Index(const CCardPile& hand) const;
    CCard* Selected(const CCardPile& hand) const;

    // The arrow keys: one card to the left or right, stopping at the ends.
    void Step(const CCardPile& hand, int by);
    // Home and End.
    void SelectFirst(const CCardPile& hand);
    void SelectLast(const CCardPile& hand);

private:
    void SelectIndex(const CCardPile& hand, int index);

    static constexpr int kNone = -1;
    int m_number = kNone; // the card followed
    int m_index = 0;      // where it was last seen
    int m_right = kNone;  // its neighbours then
    int m_left = kNone;
    int m_hinted = kNone; // the card whose hint mark was last followed
};
