#pragma once

#include "cards/Geometry.h"

#include <vector>

class CCard;
class CCardPile;

// What changed in a hand without a card coming or going.
enum class HandChange { Sorted, HintShown, HintCleared };

// What happens in the game, told as it happens and in the game's own terms.
// The rules call these after changing the document; a listener reads the
// document as it stands and never changes it. Each call returns once the
// listener has done with it: the screen, for one, shows a card's move
// before the step goes on. Every call does nothing unless overridden, so a
// listener names only what it wants to hear.
class CGameEvents {
public:
    virtual ~CGameEvents() = default;

    // The cards are gathered and shuffled, and the seat at CurSeat leads
    // deal dealNo; the cards are dealt next, one CardMoving and CardMoved
    // each from the deck to a hand. A deal taken up from a kept match is
    // laid out at once: it is told with no card moving before DealDealt.
    virtual void DealStarting(unsigned /*dealNo*/) {}
    // Every seat that takes part holds its cards; play begins with the
    // first TurnBegins (a deal taken up in play: with the turn it stood at).
    virtual void DealDealt() {}

    // card has left from and goes to the next place of to, where it will
    // lie as it is now (face up or down). Returns once it is shown there.
    virtual void CardMoving(const CCard& /*card*/, const CCardPile& /*from*/, const CCardPile& /*to*/) {}
    // The card lies on to; a suit it named is named.
    virtual void CardMoved(const CCard& /*card*/, const CCardPile& /*from*/, const CCardPile& /*to*/) {}
    // The seat's hand was sorted, or the advisor's mark set or cleared.
    virtual void HandChanged(int /*seat*/, HandChange /*change*/) {}
    // The seat's own pile grew past the seat's area and was laid out
    // tighter; before is the rectangle it covered until then.
    virtual void OwnPileLaidOut(int /*seat*/, const CRect& /*before*/) {}

    // The seat is to make move moveNo: at the deal's start and after
    // every move but the deal's last.
    virtual void TurnBegins(int /*seat*/, unsigned /*moveNo*/) {}
    // The seat's card on the centre pile named the suit in play, rather
    // than following it or setting it as the deal's first card.
    virtual void SuitNamed(int /*seat*/, int /*suit*/) {}
    // The seat tried to play a card the rules do not allow; nothing moved.
    virtual void IllegalPlay(int /*seat*/, const CCard& /*card*/) {}

    // Deal dealNo is scored, the next leader is at CurSeat and the penalty
    // cards lie face up in the hands.
    virtual void DealEnded(unsigned /*dealNo*/) {}
    // The twelfth deal is scored and the seat winner has won the match.
    virtual void MatchEnded(int /*winner*/) {}
};

// Passes every event on to each listener in the order they were added, so
// that each hears the game exactly as it would alone.
class CGameEventList final : public CGameEvents {
public:
    void Add(CGameEvents& listener) { m_listeners.push_back(&listener); }
    void Remove(const CGameEvents& listener);

    void DealStarting(unsigned dealNo) override;
    void DealDealt() override;
    void CardMoving(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void HandChanged(int seat, HandChange change) override;
    void OwnPileLaidOut(int seat, const CRect& before) override;
    void TurnBegins(int seat, unsigned moveNo) override;
    void SuitNamed(int seat, int suit) override;
    void IllegalPlay(int seat, const CCard& card) override;
    void DealEnded(unsigned dealNo) override;
    void MatchEnded(int winner) override;

private:
    std::vector<CGameEvents*> m_listeners;
};
