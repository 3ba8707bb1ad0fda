#include "table/TableAccessible.h"

#include "table/AccessibleLeaf.h"
#include "cards/Card.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/Painter.h"
#include "table/ZelView.h"

#include <QAccessibleWidget>
#include <QWindow>

#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

QString Text(int id) { return QString::fromStdString(LoadString(id)); }
QString Count(int id, int n) { return QString::fromStdString(StringTable::LoadCount(id, n)); }

QString NameOfCard(int number)
{
    return Text(IDS_CARD_NAME).arg(TableAccessible::SuitName(SuitOf(number)), TableAccessible::RankName(RankOf(number)));
}

bool IsTurnOf(const CGameTable& doc, int seat) { return doc.App().bPlaying && doc.CurSeat == seat; }

const CCard* InHand(const CGameTable& doc, int number) { return doc.Seat(kHumanSeat).Hand.FindCard(number); }

// A card of the hand is known by its number, so that its item names the
// same card for as long as it lives.
enum class Kind { Card, Centre, Suit, Deck, Seat };
using ItemKey = std::pair<Kind, int>;

class CTableInterface;

// One thing on the table. It holds no state of its own: everything it says
// is read from the game when asked, so it is never out of date.
class CTableItem : public CAccessibleLeaf {
public:
    CTableItem(CTableInterface& table, ItemKey key) : m_table(table), m_key(key) {}

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QString CardText(bool name) const;
    QString SeatText(bool name) const;

    CTableInterface& m_table;
    const ItemKey m_key;
};

// A piece of news: shown once, it says the same words for as long as it
// lives, so that a reader that asks late still hears what was shown.
class CNewsItem : public CAccessibleLeaf {
public:
    CNewsItem(CTableInterface& table, QString words) : m_table(table), m_words(std::move(words)) {}

    bool isValid() const override { return true; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_words : QString(); }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    CTableInterface& m_table;
    const QString m_words;
};

TableAccessible::EventTap& Tap()
{
    static TableAccessible::EventTap tap;
    return tap;
}

bool Heard() { return QAccessible::isActive() || Tap(); }

void Send(QAccessibleInterface* about, QAccessible::Event kind)
{
    if (!about)
        return;
    if (Tap())
        Tap()(kind, about);
    QAccessibleEvent event(about, kind);
    QAccessible::updateAccessibility(&event);
}

// The view. Its items are made when first asked for and handed to Qt's
// registry, which owns them; they are taken out again with the view, a
// card's when it leaves the hand.
class CTableInterface : public QAccessibleWidget {
public:
    explicit CTableInterface(CZelView* view) : QAccessibleWidget(view, QAccessible::Client) {}
    ~CTableInterface() override
    {
        for (const auto& [key, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
        for (QAccessible::Id id : m_news)
            QAccessible::deleteAccessibleInterface(id);
    }

    CZelView& View() const { return *static_cast<CZelView*>(widget()); }
    const CGameTable* Doc() const { return View().Document(); }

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
    // play, the deck, the seats that take part and the latest news.
    std::vector<QAccessibleInterface*> Children() const
    {
        std::vector<QAccessibleInterface*> items;
        const CGameTable* doc = Doc();
        if (!doc)
            return items;
        for (const auto& card : doc->Seat(kHumanSeat).Hand)
            items.push_back(Item({Kind::Card, card->Number}));
        for (Kind kind : {Kind::Centre, Kind::Suit, Kind::Deck})
            items.push_back(Item({kind, 0}));
        for (int seat = 0; seat < kSeatCount; ++seat)
            if (doc->Seat(seat).bActive)
                items.push_back(Item({Kind::Seat, seat}));
        if (!m_news.empty())
            if (QAccessibleInterface* latest = QAccessible::accessibleInterface(m_news.back()))
                items.push_back(latest);
        return items;
    }

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto items = Children();
        return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto items = Children();
        const auto it = std::find(items.begin(), items.end(), child);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The top card of a fan lies last: search from the end.
        const auto items = Children();
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if ((*it)->role() != QAccessible::Notification && (*it)->rect().contains(x, y))
                return *it;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return m_focus ? Item(*m_focus) : nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && View().accessibleName().isEmpty())
            return Text(IDS_TABLE);
        return QAccessibleWidget::text(t);
    }
    // The table has the focus itself only while no card of it has.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (m_focus)
            s.focused = false;
        return s;
    }

    void Tell(const QString& words)
    {
        m_news.push_back(QAccessible::registerAccessibleInterface(new CNewsItem(*this, words)));
        // A reader asks about the news just after it is shown; older news
        // is no longer among the children and is let go after a while.
        while (m_news.size() > kNewsKept) {
            QAccessible::deleteAccessibleInterface(m_news.front());
            m_news.pop_front();
        }
        Send(QAccessible::accessibleInterface(m_news.back()), QAccessible::ObjectShow);
    }

    // Told only while the view has the keyboard: a dialog over it keeps
    // the reader's focus, and the view is told anew when it takes it back.
    void FollowFocus()
    {
        const std::optional<ItemKey> target = FocusTarget();
        if (target == m_focus)
            return;
        m_focus = target;
        if (View().hasFocus())
            Send(target ? Item(*target) : this, QAccessible::Focus);
    }
    void FocusEntered() { m_focus.reset(); }

    // Items of cards no longer in the hand are taken down, the focus moved
    // off first, and cards new to it told. (Qt's word for a reordering
    // reaches a reader garbled.)
    void FollowHand()
    {
        for (const auto& card : Doc()->Seat(kHumanSeat).Hand)
            if (!m_ids.count({Kind::Card, card->Number}))
                Send(Item({Kind::Card, card->Number}), QAccessible::ObjectCreated);
        FollowFocus();
        for (auto it = m_ids.begin(); it != m_ids.end();) {
            if (it->first.first == Kind::Card && !InHand(*Doc(), it->first.second)) {
                Send(QAccessible::accessibleInterface(it->second), QAccessible::ObjectDestroyed);
                QAccessible::deleteAccessibleInterface(it->second);
                it = m_ids.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    // The keyboard's card while the keys may play; while the human's own
    // step runs, the card it had until that card leaves the hand.
    std::optional<ItemKey> FocusTarget() const
    {
        const CGameTable* doc = Doc();
        if (!doc)
            return {};
        const int index = View().SelectedIndex();
        if (index >= 0)
            return ItemKey{Kind::Card, doc->Seat(kHumanSeat).Hand.At(index)->Number};
        if (m_focus && IsTurnOf(*doc, kHumanSeat) && InHand(*doc, m_focus->second))
            return m_focus;
        return {};
    }

    static constexpr size_t kNewsKept = 8;

    mutable std::map<ItemKey, QAccessible::Id> m_ids;
    std::deque<QAccessible::Id> m_news;
    std::optional<ItemKey> m_focus; // the card the reader was told has the focus; none: the table
};

bool CTableItem::isValid() const { return m_table.Doc() != nullptr; }
QWindow* CTableItem::window() const { return m_table.window(); }
QAccessibleInterface* CTableItem::parent() const { return &m_table; }

QString CTableItem::CardText(bool name) const
{
    if (name)
        return NameOfCard(m_key.second);
    const CGameTable& doc = *m_table.Doc();
    const CCard* card = InHand(doc, m_key.second);
    return card ? TableAccessible::CardAbout(doc, *card) : QString();
}

QString CTableItem::SeatText(bool name) const
{
    const CGameTable& doc = *m_table.Doc();
    const CPlayer& seat = doc.Seat(m_key.second);
    if (!name)
        return Count(IDS_HAND_COUNT, seat.Hand.GetCount()) + Text(IDS_LIST_SEPARATOR)
               + Count(IDS_OWN_PILE_COUNT, seat.OwnPile.GetCount());
    const QString who = TableAccessible::SeatName(doc, m_key.second);
    return IsTurnOf(doc, m_key.second) ? TableAccessible::ToMove(who) : who;
}

QString CTableItem::text(QAccessible::Text t) const
{
    const bool name = t == QAccessible::Name;
    if (!isValid() || (!name && t != QAccessible::Description))
        return {};
    const CGameTable& doc = *m_table.Doc();
    switch (m_key.first) {
    case Kind::Card: return CardText(name);
    case Kind::Seat: return SeatText(name);
    case Kind::Centre:
        if (!name)
            return {};
        return doc.Centre.IsEmpty() ? Text(IDS_CENTRE_EMPTY)
                                    : Text(IDS_CENTRE_TOP).arg(TableAccessible::CardName(*doc.Centre.TopCard()));
    case Kind::Suit:
        if (!name)
            return {};
        return doc.CurSuit == SUIT_NONE ? Text(IDS_NO_SUIT) : Text(IDS_SUIT_IN_PLAY).arg(TableAccessible::SuitName(doc.CurSuit));
    case Kind::Deck: return name ? Count(IDS_DECK_COUNT, doc.Deck.GetCount()) : QString();
    }
    return {};
}

QRect CTableItem::rect() const
{
    if (!isValid())
        return {};
    const CGameTable& doc = *m_table.Doc();
    CRect r{};
    switch (m_key.first) {
    case Kind::Card: {
        // The visible part: a fanned card shows its left strip.
        const CCardPile& hand = doc.Seat(kHumanSeat).Hand;
        const CCard* card = InHand(doc, m_key.second);
        if (!card)
            return {};
        r = card->CardRect();
        for (int i = 0; i + 1 < hand.GetCount(); ++i)
            if (hand.At(i) == card)
                r.right = std::max(r.left, std::min(r.right, hand.At(i + 1)->Pos.x));
        break;
    }
    case Kind::Centre: r = doc.Centre.GetPileRect(false); break;
    case Kind::Deck: r = doc.Deck.GetPileRect(false); break;
    case Kind::Suit: r = doc.SuitIndicatorRect(); break;
    case Kind::Seat: r = doc.Seat(m_key.second).Area; break;
    }
    const QRect local = m_table.View().WindowRect(ToQRect(r));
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
    if (m_key.first == Kind::Card) {
        s.selectable = true;
        s.focusable = true;
        if (m_table.focusChild() == this) {
            s.selected = true;
            s.focused = m_table.View().hasFocus();
        }
    }
    if (m_key.first == Kind::Seat && isValid() && IsTurnOf(*m_table.Doc(), m_key.second))
        s.active = true;
    return s;
}

QWindow* CNewsItem::window() const { return m_table.window(); }
QAccessibleInterface* CNewsItem::parent() const { return &m_table; }
QRect CNewsItem::rect() const { return m_table.rect(); }

QAccessibleInterface* MakeTableInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("CZelView"))
        if (auto* view = qobject_cast<CZelView*>(object))
            return new CTableInterface(view);
    return nullptr;
}

// The table's interface, made now if no reader has asked for it yet; none
// while nothing listens.
CTableInterface* TableOf(CZelView& view)
{
    if (!Heard())
        return nullptr;
    return dynamic_cast<CTableInterface*>(QAccessible::queryAccessibleInterface(&view));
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

QString CardName(const CCard& card) { return NameOfCard(card.Number); }
QString CardName(int number) { return NameOfCard(number); }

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

QString SeatName(const CGameTable& doc, int seat)
{
    const std::string& name = doc.Seat(seat).Name;
    return name.empty() ? Text(IDS_SEAT_LABEL0 + seat) : QString::fromStdString(name);
}

// "あやの番", "Turn: Aya": as in the status bar, the name goes where the
// text has "%1", else in front of it.
QString ToMove(const QString& who)
{
    const QString text = Text(IDS_TO_MOVE);
    return text.contains(QLatin1String("%1")) ? text.arg(who) : who + text;
}

QString SeatPoints(const CGameTable& doc, const std::function<unsigned(const CPlayer&)>& points)
{
    QStringList seats;
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (doc.Seat(seat).bActive)
            seats << Text(IDS_SEAT_POINTS).arg(SeatName(doc, seat)).arg(points(doc.Seat(seat)));
    return seats.join(Text(IDS_LIST_SEPARATOR));
}

QString CardAbout(const CGameTable& doc, const CCard& card)
{
    QStringList about;
    if (IsTurnOf(doc, kHumanSeat))
        about << Text(doc.IsLegalPlay(card) ? IDS_LEGAL : IDS_ILLEGAL);
    if (card.Hint == HINT_PLAY)
        about << Text(IDS_HINT_PLAY);
    else if (card.Hint == HINT_DISCARD)
        about << Text(IDS_HINT_DISCARD);
    return about.join(Text(IDS_LIST_SEPARATOR));
}

void Tell(CZelView& view, const QString& news)
{
    if (CTableInterface* table = TableOf(view))
        table->Tell(news);
}

void Changed(CZelView& view, Thing thing)
{
    static constexpr Kind kKinds[] = {Kind::Centre, Kind::Suit, Kind::Deck};
    if (CTableInterface* table = TableOf(view))
        Send(table->Item({kKinds[static_cast<int>(thing)], 0}), QAccessible::NameChanged);
}

void SeatChanged(CZelView& view, int seat)
{
    if (CTableInterface* table = TableOf(view))
        Send(table->Item({Kind::Seat, seat}), QAccessible::DescriptionChanged);
}

// Readers keep what an item said until they hear it changed.
void CardsChanged(CTableInterface& table)
{
    for (const auto& card : table.Doc()->Seat(kHumanSeat).Hand)
        Send(table.Item({Kind::Card, card->Number}), QAccessible::DescriptionChanged);
}

void TurnPassed(CZelView& view)
{
    CTableInterface* table = TableOf(view);
    if (!table || !table->Doc())
        return;
    for (int seat = 0; seat < kSeatCount; ++seat)
        if (table->Doc()->Seat(seat).bActive)
            Send(table->Item({Kind::Seat, seat}), QAccessible::NameChanged);
    CardsChanged(*table);
}

void HandChanged(CZelView& view)
{
    CTableInterface* table = TableOf(view);
    if (!table || !table->Doc())
        return;
    table->FollowHand();
    CardsChanged(*table);
}

void FocusFollows(CZelView& view)
{
    if (CTableInterface* table = TableOf(view))
        table->FollowFocus();
}

void FocusEntered(CZelView& view)
{
    CTableInterface* table = TableOf(view);
    if (!table)
        return;
    table->FocusEntered();
    QMetaObject::invokeMethod(&view, [&view] { FocusFollows(view); }, Qt::QueuedConnection);
}

} // namespace TableAccessible
