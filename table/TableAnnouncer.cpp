#include "table/TableAnnouncer.h"

#include "cards/Card.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/MoveLog.h"
#include "table/TableAccessible.h"
#include "table/ZelView.h"

#include <QMetaObject>


namespace {

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

using TableAccessible::CardName;
using TableAccessible::SeatName;

} // namespace

void CAnnouncer::DealStarting(unsigned)
{
    m_dealing = true;
    m_pending.clear();
}

void CAnnouncer::DealDealt()
{
    m_dealing = false;
    TableAccessible::HandChanged(m_view);
}

// The mover is still at CurSeat when its card has landed.
void CAnnouncer::CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to)
{
    const CGameTable* doc = m_view.Document();
    if (m_dealing || !doc)
        return;
    const int seat = doc->CurSeat;
    if (&to == &doc->Centre || &to == &doc->Seat(seat).OwnPile)
        Moved(*doc, seat, card, &to == &doc->Centre);
    if (&from == &doc->Deck)
        Drew(*doc, card);
    const CCardPile& hand = doc->Seat(kHumanSeat).Hand;
    if (&from == &hand || &to == &hand)
        TableAccessible::HandChanged(m_view);
}

// A card put face down is a secret, except to its owner.
void CAnnouncer::Moved(const CGameTable& doc, int seat, const CCard& card, bool faceUp)
{
    const QString who = SeatName(doc, seat);
    if (faceUp && m_namedSuit != kNoSuit)
        m_pending << Text(IDS_PLAYED_NAMED).arg(who, CardName(card), TableAccessible::SuitName(m_namedSuit));
    else if (faceUp)
        m_pending << Text(IDS_PLAYED).arg(who, CardName(card));
    else if (seat == kHumanSeat)
        m_pending << Text(IDS_PUT_OWN_DOWN).arg(who, CardName(card));
    else
        m_pending << Text(IDS_PUT_DOWN).arg(who);
    m_namedSuit = kNoSuit;
    if (faceUp) {
        TableAccessible::Changed(m_view, TableAccessible::Thing::Centre);
        TableAccessible::Changed(m_view, TableAccessible::Thing::Suit);
    }
    TableAccessible::SeatChanged(m_view, seat);
}

// Only the human's own draw is named; the deck's count changes for all.
void CAnnouncer::Drew(const CGameTable& doc, const CCard& card)
{
    TableAccessible::Changed(m_view, TableAccessible::Thing::Deck);
    TableAccessible::SeatChanged(m_view, doc.CurSeat);
    if (doc.CurSeat == kHumanSeat)
        m_pending << Text(IDS_DREW).arg(SeatName(doc, kHumanSeat), CardName(card)).arg(doc.Deck.GetCount());
}

void CAnnouncer::HandChanged(int seat, HandChange)
{
    if (!m_dealing && seat == kHumanSeat)
        TableAccessible::HandChanged(m_view);
}

void CAnnouncer::TurnBegins(int seat, unsigned)
{
    TableAccessible::TurnPassed(m_view);
    if (seat != kHumanSeat) {
        Flush();
        return;
    }
    // Queued after the view's own word that the step is over, which puts
    // the reader's focus on the keyboard's card.
    QMetaObject::invokeMethod(&m_queue, [this] { TellHumansTurn(); }, Qt::QueuedConnection);
}

void CAnnouncer::TellHumansTurn()
{
    const CGameTable* doc = m_view.Document();
    if (!doc)
        return;
    m_pending << TableAccessible::ToMove(SeatName(*doc, kHumanSeat));
    const int index = m_view.SelectedIndex();
    if (index >= 0) {
        const CCard& card = *doc->Seat(kHumanSeat).Hand.At(index);
        m_pending << CardName(card) + Text(IDS_LIST_SEPARATOR) + TableAccessible::CardAbout(*doc, card);
    }
    Flush();
}

// The suit is named while its card is on its way: it is told with the card.
void CAnnouncer::SuitNamed(int, int suit) { m_namedSuit = suit; }

void CAnnouncer::IllegalPlay(int, const CCard& card)
{
    TableAccessible::Tell(m_view, Text(IDS_NOT_PLAYABLE).arg(CardName(card)));
}

void CAnnouncer::DealEnded(unsigned dealNo)
{
    const CGameTable* doc = m_view.Document();
    if (!doc)
        return;
    m_pending << MoveLog::EndLine(*doc, dealNo);
    Flush();
}

void CAnnouncer::Flush()
{
    if (m_pending.isEmpty())
        return;
    TableAccessible::Tell(m_view, m_pending.join(Text(IDS_SENTENCE_SEPARATOR)));
    m_pending.clear();
}
