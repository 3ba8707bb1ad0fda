#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Draws every picture the game ships, from vector shapes and text, so that
// the same code renders at any whole scale (1 for the classic 71 x 96 card,
// 2 for high-density screens). The output depends on nothing but the code,
// the scale and the fixed fonts: no dates, no randomness.
namespace artgen {

struct NamedImage {
    QString name; // file name without ".png": "251", "SPADEU", "icon-32"
    QImage image;
};

// Every picture in a fixed order. A picture with words in it comes once
// more for each language the program is translated into, named after its
// folder: "en/311".
std::vector<NamedImage> GenerateAll(int scale);

// The two masks, pixel by pixel.
QImage HoleMask(int scale);
QImage ShapeMask(int scale);
// Card number 0..51 (suit = n / 13: clubs, diamonds, hearts, spades).
QImage Face(int number, int scale);
// Back 0..10; 11 is the grey placeholder of the custom back, which reads
// "貼り付け用"; Placeholder draws it with the words of another language.
QImage Back(int index, int scale);
QImage Placeholder(const QString& words, int scale);
// Suit 0..3 on a raised grey tile, 21 x 21.
QImage SuitIcon(int suit, int scale);
QImage CheckMark(int scale);
// The logo with the name in the language's script under the title; none
// under it when the name is empty.
QImage Logo(int scale, const QString& localName = QStringLiteral("ゼルヴィン"));
QImage ToolbarStrip(int scale);
// state: 'U' normal, 'D' pressed, 'F' focus, 'X' disabled; 32 x 32.
QImage SuitButton(int suit, char state, int scale);
QImage AppIcon(int size);

// Fonts the art is drawn with; false (with the missing family named) when
// one of them is not installed, since a substitute would change the art.
bool FontsAvailable(QString* missing);

} // namespace artgen
