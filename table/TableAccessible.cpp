#include "table/TableAccessible.h"

#include "cards/Card.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/Painter.h"
#include "table/ZelView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

#include <map>
#include <utility>
#include <vector>

namespace {

QString Text(int id) { return QString::fromStdString(LoadString(id)); }
QString Count(int id, int n) { return QString::fromStdString(StringTable::LoadCount(id, n)); }

// The court cards and the ace in words; the others by their number.
QString RankName(int rank)
{
    switch (rank) {
    case 1: return Text(IDS_RANK_ACE);
    case 11: return Text(IDS_RANK_JACK);
    case 12: return Text(IDS_RANK_QUEEN);
    case 13: return Text(IDS_RANK_KING);
    default: return QString::number(rank);
    }
}

// "あやの番", "Turn: Aya": as in the status bar, the name goes where the
// text has "%1", else in front of it.
QString ToMove(const QString& who)
{
    const QString text = Text(IDS_TO_MOVE);
    return text.contains(QLatin1String("%1")) ? text.arg(who) : who + text;
}

// A seat is read by its player's name; a seat with an empty name by its
// place at the table.
QString SeatName(const CZelDoc& doc, int seat)
{
    const std::string& name = doc.Seat(seat).Name;
    return name.empty() ? Text(IDS_SEAT_LABEL0 + seat) : QString::fromStdString(name);
}

bool IsTurnOf(const CZelDoc& doc, int seat) { return doc.App().bPlaying && doc.CurSeat == seat; }

enum class Kind { Card, Centre, Suit, Deck, Seat };
using ItemKey = std::pair<Kind, int>;

class CTableInterface;

// One thing on the table. It holds no state of its own: everything it says
// is read from the game when asked, so it is never out of date.
class CTableItem : public QAccessibleInterface {
public:
    CTableItem(CTableInterface& table, ItemKey key) : m_table(table), m_key(key) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const CCard* HandCard() const;

    CTableInterface& m_table;
    const ItemKey m_key;
};

// The view. Its items are made when first asked for and handed to Qt's
// registry, which owns them; they are taken out again with the view.
class CTableInterface : public QAccessibleWidget {
public:
    explicit CTableInterface(CZelView* view) : QAccessibleWidget(view, QAccessible::Client) {}
    ~CTableInterface() override
    {
        for (const auto& [key, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    CZelView& View() const { return *static_cast<CZelView*>(widget()); }
    const CZelDoc* Doc() const { return View().Document(); }

    QAccessibleInterface* Item(ItemKey key) const
    {
        if (const auto it = m_ids.find(key); it != m_ids.end())
            if (QAccessibleInterface* item = QAccessible::accessibleInterface(it->second))
                return item;
        auto* item = new CTableItem(const_cast<CTableInterface&>(*this), key);
        m_ids[key] = QAccessible::registerAccessibleInterface(item);
        return item;
    }

    // The hand's cards left to right, then the centre pile, the suit in
    // play, the deck and the seats that take part.
    std::vector<ItemKey> Keys() const
    {
        std::vector<ItemKey> keys;
        const CZelDoc* doc = Doc();
        if (!doc)
            return keys;
        for (int i = 0; i < doc->Seat(kHumanSeat).Hand.GetCount(); ++i)
            keys.emplace_back(Kind::Card, i);
        keys.emplace_back(Kind::Centre, 0);
        keys.emplace_back(Kind::Suit, 0);
        keys.emplace_back(Kind::Deck, 0);
        for (int seat = 0; seat < kSeatCount; ++seat)
            if (doc->Seat(seat).bActive)
                keys.emplace_back(Kind::Seat, seat);
        return keys;
    }

    int childCount() const override { return static_cast<int>(Keys().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto keys = Keys();
        if (index < 0 || index >= static_cast<int>(keys.size()))
            return nullptr;
        return Item(keys[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto keys = Keys();
        for (size_t i = 0; i < keys.size(); ++i)
            if (const auto it = m_ids.find(keys[i]);
                it != m_ids.end() && QAccessible::accessibleInterface(it->second) == child)
                return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The top card of a fan lies last: search from the end.
        const auto keys = Keys();
        for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
            QAccessibleInterface* item = Item(*it);
            if (item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const int index = View().SelectedIndex();
        return index < 0 ? nullptr : Item({Kind::Card, index});
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && View().accessibleName().isEmpty())
            return Text(IDS_TABLE);
        return QAccessibleWidget::text(t);
    }

private:
    mutable std::map<ItemKey, QAccessible::Id> m_ids;
};

bool CTableItem::isValid() const
{
    const CZelDoc* doc = m_table.Doc();
    if (!doc)
        return false;
    switch (m_key.first) {
    case Kind::Card: return m_key.second < doc->Seat(kHumanSeat).Hand.GetCount();
    case Kind::Seat: return doc->Seat(m_key.second).bActive != 0;
    default: return true;
    }
}

QWindow* CTableItem::window() const { return m_table.window(); }
QAccessibleInterface* CTableItem::parent() const { return &m_table; }

const CCard* CTableItem::HandCard() const
{
    const CCardPile& hand = m_table.Doc()->Seat(kHumanSeat).Hand;
    return m_key.second < hand.GetCount() ? hand.At(m_key.second) : nullptr;
}

QString CTableItem::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const CZelDoc& doc = *m_table.Doc();
    const bool name = t == QAccessible::Name;
    if (!name && t != QAccessible::Description)
        return {};
    switch (m_key.first) {
    case Kind::Card: {
        const CCard& card = *HandCard();
        if (name)
            return TableAccessible::CardName(card);
        QStringList about;
        if (IsTurnOf(doc, kHumanSeat))
            about << Text(doc.IsLegalPlay(card) ? IDS_LEGAL : IDS_ILLEGAL);
        if (card.Hint == HINT_PLAY)
            about << Text(IDS_HINT_PLAY);
        else if (card.Hint == HINT_DISCARD)
            about << Text(IDS_HINT_DISCARD);
        return about.join(Text(IDS_LIST_SEPARATOR));
    }
    case Kind::Centre:
        if (!name)
            return {};
        return doc.Centre.IsEmpty() ? Text(IDS_CENTRE_EMPTY)
                                    : Text(IDS_CENTRE_TOP).arg(TableAccessible::CardName(*doc.Centre.TopCard()));
    case Kind::Suit:
        if (!name)
            return {};
        return doc.CurSuit == SUIT_NONE ? Text(IDS_NO_SUIT) : Text(IDS_SUIT_IN_PLAY).arg(TableAccessible::SuitName(doc.CurSuit));
    case Kind::Deck:
        return name ? Count(IDS_DECK_COUNT, doc.Deck.GetCount()) : QString();
    case Kind::Seat: {
        const CPlayer& seat = doc.Seat(m_key.second);
        if (!name)
            return Count(IDS_HAND_COUNT, seat.Hand.GetCount()) + Text(IDS_LIST_SEPARATOR)
                   + Count(IDS_OWN_PILE_COUNT, seat.OwnPile.GetCount());
        const QString who = SeatName(doc, m_key.second);
        return IsTurnOf(doc, m_key.second) ? ToMove(who) : who;
    }
    }
    return {};
}

QRect CTableItem::rect() const
{
    if (!isValid())
        return {};
    const CZelDoc& doc = *m_table.Doc();
    CRect r{};
    switch (m_key.first) {
    case Kind::Card: {
        // The visible part: a fanned card shows its left strip.
        const CCardPile& hand = doc.Seat(kHumanSeat).Hand;
        r = HandCard()->CardRect();
        if (m_key.second + 1 < hand.GetCount())
            r.right = std::max(r.left, std::min(r.right, hand.At(m_key.second + 1)->Pos.x));
        break;
    }
    case Kind::Centre: r = doc.Centre.GetPileRect(false); break;
    case Kind::Deck: r = doc.Deck.GetPileRect(false); break;
    case Kind::Suit: r = doc.SuitIndicatorRect(); break;
    case Kind::Seat: r = doc.Seat(m_key.second).Area; break;
    }
    const QRect local = ToQRect(r);
    return QRect(m_table.View().mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role CTableItem::role() const
{
    switch (m_key.first) {
    case Kind::Card: return QAccessible::ListItem;
    case Kind::Seat: return QAccessible::Grouping;
    default: return QAccessible::StaticText;
    }
}

QAccessible::State CTableItem::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invalid = true;
        return s;
    }
    if (m_key.first == Kind::Card) {
        s.selectable = true;
        s.focusable = true;
        if (m_table.View().SelectedIndex() == m_key.second) {
            s.selected = true;
            s.focused = m_table.View().hasFocus();
        }
    }
    if (m_key.first == Kind::Seat && IsTurnOf(*m_table.Doc(), m_key.second))
        s.active = true;
    return s;
}

QAccessibleInterface* MakeTableInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("CZelView"))
        if (auto* view = qobject_cast<CZelView*>(object))
            return new CTableInterface(view);
    return nullptr;
}

CTableInterface* TableOf(CZelView& view)
{
    return dynamic_cast<CTableInterface*>(QAccessible::queryAccessibleInterface(&view));
}

TableAccessible::EventTap& Tap()
{
    static TableAccessible::EventTap tap;
    return tap;
}

void Send(QAccessibleInterface* item, QAccessible::Event kind)
{
    if (!item)
        return;
    if (Tap())
        Tap()(kind, item);
    QAccessibleEvent event(item, kind);
    QAccessible::updateAccessibility(&event);
}

// What happened, as the view's description, which screen readers speak
// when it changes.
void Tell(CZelView& view, const QString& news)
{
    view.setAccessibleDescription(news);
    if (Tap())
        Tap()(QAccessible::DescriptionChanged, QAccessible::queryAccessibleInterface(&view));
}

} // namespace

namespace TableAccessible {

void Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(MakeTableInterface);
        return true;
    }();
    (void)installed;
}

void TapEvents(EventTap tap) { Tap() = std::move(tap); }

QString SuitName(int suit) { return suit >= 0 && suit < 4 ? Text(IDS_SUIT_NAME0 + suit) : QString(); }

QString CardName(const CCard& card) { return Text(IDS_CARD_NAME).arg(SuitName(card.Suit()), RankName(card.Rank())); }

void TurnPassed(CZelView& view, const CZelDoc& doc, int seat)
{
    Tell(view, ToMove(SeatName(doc, seat)));
    if (CTableInterface* table = TableOf(view)) {
        for (int i = 0; i < kSeatCount; ++i)
            if (doc.Seat(i).bActive)
                Send(table->Item({Kind::Seat, i}), QAccessible::NameChanged);
    }
}

void CardPlayed(CZelView& view, const CZelDoc& doc, int seat, const CCard& card, bool faceUp)
{
    // A card put face down is a secret, except to its owner.
    const bool named = faceUp || seat == kHumanSeat;
    Tell(view, named ? Text(IDS_PLAYED).arg(SeatName(doc, seat), CardName(card))
                     : Text(IDS_PUT_DOWN).arg(SeatName(doc, seat)));
    if (CTableInterface* table = TableOf(view)) {
        if (faceUp)
            Send(table->Item({Kind::Centre, 0}), QAccessible::NameChanged);
        Send(table->Item({Kind::Seat, seat}), QAccessible::DescriptionChanged);
    }
}

void CardDrawn(CZelView& view)
{
    if (CTableInterface* table = TableOf(view))
        Send(table->Item({Kind::Deck, 0}), QAccessible::NameChanged);
}

void SuitNamed(CZelView& view, const CZelDoc& doc, int seat, int suit)
{
    Tell(view, Text(IDS_NAMED_SUIT).arg(SeatName(doc, seat), SuitName(suit)));
    if (CTableInterface* table = TableOf(view))
        Send(table->Item({Kind::Suit, 0}), QAccessible::NameChanged);
}

void DealEnded(CZelView& view, const CZelDoc&, unsigned dealNo)
{
    Tell(view, Text(IDS_DEAL_OVER).arg(dealNo));
    if (CTableInterface* table = TableOf(view))
        Send(table, QAccessible::Alert);
}

void HandChanged(CZelView& view)
{
    if (CTableInterface* table = TableOf(view))
        Send(table, QAccessible::ObjectReorder);
}

void SelectionMoved(CZelView& view, int index)
{
    if (index < 0 || !view.hasFocus())
        return;
    if (CTableInterface* table = TableOf(view))
        Send(table->Item({Kind::Card, index}), QAccessible::Focus);
}

void CAnnouncer::DealStarting(unsigned) { m_dealing = true; }

void CAnnouncer::DealDealt()
{
    m_dealing = false;
    TableAccessible::HandChanged(m_view);
}

// The mover is still at CurSeat when its card has landed; a card drawn
// changes the deck's count and the hand.
void CAnnouncer::CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to)
{
    const CZelDoc* doc = m_view.Document();
    if (m_dealing || !doc)
        return;
    const int seat = doc->CurSeat;
    if (&to == &doc->Centre || &to == &doc->Seat(seat).OwnPile) {
        CardPlayed(m_view, *doc, seat, card, &to == &doc->Centre);
        if (m_namedSuit != kNoSuit)
            TableAccessible::SuitNamed(m_view, *doc, seat, m_namedSuit);
        m_namedSuit = kNoSuit;
    }
    if (&from == &doc->Deck)
        CardDrawn(m_view);
    if (&from == &doc->Seat(kHumanSeat).Hand || &to == &doc->Seat(kHumanSeat).Hand)
        TableAccessible::HandChanged(m_view);
}

void CAnnouncer::HandChanged(int seat, HandChange)
{
    if (!m_dealing && seat == kHumanSeat)
        TableAccessible::HandChanged(m_view);
}

void CAnnouncer::TurnBegins(int seat, unsigned)
{
    if (const CZelDoc* doc = m_view.Document())
        TurnPassed(m_view, *doc, seat);
}

// The suit is named while its card is on its way: "played" comes first.
void CAnnouncer::SuitNamed(int, int suit) { m_namedSuit = suit; }

void CAnnouncer::DealEnded(unsigned dealNo)
{
    if (const CZelDoc* doc = m_view.Document())
        TableAccessible::DealEnded(m_view, *doc, dealNo);
}

} // namespace TableAccessible
