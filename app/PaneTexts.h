#pragma once

#include <QFont>
#include <QString>

#include <vector>

// What status panes 1 and 2 must have room for: every text they can be
// given to show, and the widest of them in a font.
namespace PaneTexts {

// Each move number of a deal (pane 1); each name of the players dialog's
// full length made of one character, as the seat to move and as the
// leader (pane 2).
std::vector<QString> All(int pane);

// The text of All(pane) with the largest advance in the font, found
// without shaping every one of them.
QString Widest(const QFont& font, int pane);

// The widest of a few texts of All(pane): the move numbers with each digit,
// and the names of the ASCII characters widest in common fonts (W, M, m
// and @). In every font tried it is Widest's text, at a small part of the
// cost: Widest loads every glyph a name can be made of, and the fonts of
// the kana.
QString LikelyWidest(const QFont& font, int pane);

} // namespace PaneTexts
