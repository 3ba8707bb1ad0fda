#pragma once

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
// The human's hand has other cards, or they lie in another order.
void HandChanged(CZelView& view);
// The keyboard's selection is now on this card of the human's hand.
void SelectionMoved(CZelView& view, int index);

// Sees every event the table sends before Qt does; Qt passes events on
// only while a screen reader listens, which a test cannot arrange.
using EventTap = std::function<void(QAccessible::Event kind, QAccessibleInterface* about)>;
void TapEvents(EventTap tap);

// Finds out, each time the status bar names a seat, what has happened on
// the table since the last time and announces it: the last move's card
// and suit, then the turn passing, or the end of the deal.
class CMoveWatch {
public:
    void Look(CZelView& view, const CZelDoc& doc);

private:
    bool m_playing = false;
    unsigned m_moveNo = 0;
    int m_seat = -1;
    int m_centreCount = 0;
    int m_ownPileCount = 0; // of the seat at m_seat
};

} // namespace TableAccessible
