#pragma once

#include "engine/GameEvents.h"

#include <QAccessible>
#include <QString>

#include <functional>

class CCard;
class CZelDoc;
class CZelView;

// The table as assistive technology reads it: the view is an accessible
// element whose children are the cards of the human's hand (named in
// words, with whether they may be played and the hint), the centre pile's
// top card, the suit in play, the deck and every seat that takes part.
namespace TableAccessible {

// Makes Qt build the table's interface for every CZelView. Once is enough;
// later calls do nothing.
void Install();

// Words for a card ("スペードの10") and a suit ("スペード").
QString CardName(const CCard& card);
QString SuitName(int suit);

// The announcements. Each one sets the view's description to what
// happened and sends the events a screen reader speaks from.
void TurnPassed(CZelView& view, const CZelDoc& doc, int seat);
void CardPlayed(CZelView& view, const CZelDoc& doc, int seat, const CCard& card, bool faceUp);
void SuitNamed(CZelView& view, const CZelDoc& doc, int seat, int suit);
void DealEnded(CZelView& view, const CZelDoc& doc, unsigned dealNo);
// The deck has one card fewer.
void CardDrawn(CZelView& view);
// The human's hand has other cards, or they lie in another order.
void HandChanged(CZelView& view);
// The keyboard's selection is now on this card of the human's hand.
void SelectionMoved(CZelView& view, int index);

// Sees every event the table sends before Qt does; Qt passes events on
// only while a screen reader listens, which a test cannot arrange.
using EventTap = std::function<void(QAccessible::Event kind, QAccessibleInterface* about)>;
void TapEvents(EventTap tap);

// Tells what happens at the table as the game reports it: the card each
// seat plays and the suit it names, the turn passing, the hand's changes
// and the deal's end. It reads the view's document, and hears the game
// after the view, so that what it tells is already on the table.
class CAnnouncer final : public CGameEvents {
public:
    explicit CAnnouncer(CZelView& view) : m_view(view) {}

    void DealStarting(unsigned dealNo) override;
    void DealDealt() override;
    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void HandChanged(int seat, HandChange change) override;
    void TurnBegins(int seat, unsigned moveNo) override;
    void SuitNamed(int seat, int suit) override;
    void DealEnded(unsigned dealNo) override;

private:
    static constexpr int kNoSuit = -1;

    CZelView& m_view;
    bool m_dealing = false; // the cards being dealt are told as one change
    int m_namedSuit = kNoSuit; // named by the card on its way, told after it
};

} // namespace TableAccessible
