#pragma once

#include "engine/GameEvents.h"

#include <QObject>
#include <QString>
#include <QStringList>

class CGameTable;
class CZelView;

// Tells a screen reader what happens at the table as the game reports it:
// each seat's move and the suit it names, the card the human draws, the
// turn coming back to the human, a card the rules refuse and the deal's
// end with its scores. What one move brings is said at once when the next
// turn begins, so that one piece of news does not cut off the last. It
// reads the view's document, and hears the game after the view, so that
// what it tells is already on the table.
class CAnnouncer final : public CGameEvents {
public:
    explicit CAnnouncer(CZelView& view) : m_view(view) {}

    void DealStarting(unsigned dealNo) override;
    void DealDealt() override;
    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void HandChanged(int seat, HandChange change) override;
    void TurnBegins(int seat, unsigned moveNo) override;
    void SuitNamed(int seat, int suit) override;
    void IllegalPlay(int seat, const CCard& card) override;
    void DealEnded(unsigned dealNo) override;

private:
    void Moved(const CGameTable& doc, int seat, const CCard& card, bool faceUp);
    void Drew(const CGameTable& doc, const CCard& card);
    // The human's turn is told once the step has returned and the reader's
    // focus is on the keyboard's card, which is named with it.
    void TellHumansTurn();
    void Flush();

    static constexpr int kNoSuit = -1;

    CZelView& m_view;
    bool m_dealing = false;    // the cards being dealt are told as one change
    int m_namedSuit = kNoSuit; // named by the card on its way, told with it
    QStringList m_pending;     // what the move in progress has brought
    QObject m_queue;           // what is told later goes with the announcer
};
