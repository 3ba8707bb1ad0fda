#pragma once

#include <QString>
#include <QStringList>

class CGameTable;

// The deal in play told move by move, as the human may know it: the deal
// and its leader, the cards dealt to the human, each move (a card put face
// down by another seat is not named) and the human's own draws. Read from
// the document's record of the deal, its own pile naming the human's cards
// put down, so it holds only while the deal is played.
namespace MoveLog {

QStringList DealLines(const CGameTable& doc);
// A card as the log names it: short, by its suit's mark where the language
// has one ("♠10"), else in words.
QString CardName(int number);
// The deal's end with each seat's points, once dealNo is scored.
QString EndLine(const CGameTable& doc, unsigned dealNo);

} // namespace MoveLog
