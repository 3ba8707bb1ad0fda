#pragma once

#include <QColor>
#include <QRect>

class CCardPile;
class CPlayer;
class CZelDoc;
class QPainter;

// What the table shows over its cards for the keyboard and the turn: a
// frame round the selected card of the human's hand and a bar under the
// name of the seat to move. Both are drawn over the painted table in the
// view's own coordinates, in the colour the names follow (white on a dark
// table, black on a light one); the frame has a blue inner ring, which
// neither hint mark uses, so it shows on any card.
namespace TableMarks {

// The part of the hand's card at index that can be seen: a fanned card
// shows its strip up to the next card, the top card the whole of it.
QRect VisibleCardRect(const CCardPile& hand, int index);
// Everything the selection frame round that part covers.
QRect SelectionFrameRect(const QRect& visibleCard);
void DrawSelectionFrame(QPainter& p, const QRect& visibleCard, QColor tableColor);

// A red frame round a card the rules refused, for a moment.
void DrawRefusedFrame(QPainter& p, const QRect& visibleCard);

// Where the turn bar lies under the seat's name.
QRect TurnMarkerRect(const CPlayer& seat);
void DrawTurnMarker(QPainter& p, const CPlayer& seat, QColor tableColor);

// Before the first Start of a match: how to begin, in the names' font and
// colour, centred in the space between the seat across and the deck.
QRect HowToBeginRect(const CZelDoc& doc);
void DrawHowToBegin(QPainter& p, const CZelDoc& doc, QColor tableColor);

} // namespace TableMarks
