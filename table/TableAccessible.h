#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class CCard;
class CPlayer;
class CGameTable;
class CZelView;

// The table as assistive technology reads it: the view is an accessible
// element whose children are the cards of the human's hand (named in
// words, with whether they may be played and the hint), the centre pile's
// top card, the suit in play, the deck, every seat that takes part and
// the latest news. Nothing is built until a screen reader (or a test's
// tap) asks, so a game without one pays nothing.
namespace TableAccessible {

// Makes Qt build the table's interface for every CZelView. Once is enough;
// later calls do nothing.
void Install();

// Words for a card ("スペードの10"), a suit ("スペード"), a seat (its
// player's name, or its place when the name is empty) and its turn
// ("あやの番").
QString CardName(const CCard& card);
QString CardName(int number);
QString RankName(int rank);
QString SuitName(int suit);
QString SeatName(const CGameTable& doc, int seat);
QString ToMove(const QString& who);
// What is said of a card of the human's hand: whether it may be played
// now, and the advisor's mark.
QString CardAbout(const CGameTable& doc, const CCard& card);

// "あや 12点、かずこ 30点": each seat that takes part with its points.
QString SeatPoints(const CGameTable& doc, const std::function<unsigned(const CPlayer&)>& points);

// Says what happened: a notification of the table is shown with the
// words. Screen readers speak a notification that appears wherever the
// focus is, while they speak a change of name only on the focused item.
void Tell(CZelView& view, const QString& news);

// A thing on the table reads differently now.
enum class Thing { Centre, Suit, Deck };
void Changed(CZelView& view, Thing thing);
// A seat's counts changed.
void SeatChanged(CZelView& view, int seat);
// The turn passed: the seats' names say whose it is.
void TurnPassed(CZelView& view);
// The human's hand has other cards, or they lie in another order. The
// items of cards that left it are taken down, the focus first moved off them.
void HandChanged(CZelView& view);

// The reader's focus goes to the keyboard's card while the human is to
// move, else to the table; a card that has left the hand never keeps it.
void FocusFollows(CZelView& view);
// The view took the keyboard: Qt has told the reader the table has the
// focus, so the keyboard's card is told again once that is done.
void FocusEntered(CZelView& view);

// Sees every event the table sends before Qt does; Qt passes events on
// only while a screen reader listens, which a test in process cannot arrange.
using EventTap = std::function<void(QAccessible::Event kind, QAccessibleInterface* about)>;
void TapEvents(EventTap tap);

} // namespace TableAccessible
