#pragma once

class CCard;
class CCardPile;

// The card of the human's hand that the keyboard points at. It is kept by
// the card's number, so it stays on the same card when the hand is sorted
// or a card is drawn; when that card has left the hand it passes to the
// neighbour it had on the right (on the left for the rightmost card),
// wherever that lies now. A new hint mark takes it onto the advisor's card.
class CHandSelection {
public:
    // Back to the leftmost card, as at the start of a deal.
    void Reset();
    // The selected card's index in hand after following the rules above,
    // or -1 for an empty hand.
    int Resolve(const CCardPile& hand);
    CCard* Selected(const CCardPile& hand);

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
