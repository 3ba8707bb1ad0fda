#pragma once

#include <QImage>
#include <QString>

#include <vector>

// Draws every picture the game ships, from vector shapes and text, so that
// the same code renders at any screen scale (1 for the classic 71 x 96 card,
// 1.25, 1.5, 2, 3 for denser screens; each side rounded to whole pixels).
// The output depends on nothing but the code, the scale and the fixed fonts:
// no dates, no randomness.
namespace artgen {

struct NamedImage {
    QString name; // file name without its extension: "251", "SPADEU", "icon-32"
    QImage image;
};

// Every picture in a fixed order, as the game stores it: faces and the
// built-in backs already have the shape mask ANDed in (outline and corners
// black), so nothing needs masking when the game starts. A picture with
// words in it comes once more for each language the program is translated
// into, named after its folder: "en/311".
std::vector<NamedImage> GenerateAll(qreal scale);

// The two masks, pixel by pixel.
QImage HoleMask(qreal scale);
QImage ShapeMask(qreal scale);
// picture AND mask, pixel by pixel: the card's outline and corners black.
QImage MaskedCard(const QImage& picture, const QImage& shapeMask);
// Card number 0..51 (suit = n / 13: clubs, diamonds, hearts, spades).
QImage Face(int number, qreal scale);
// Back 0..10; 11 is the grey placeholder of the custom back, which reads
// "貼り付け用"; Placeholder draws it with the words of another language.
QImage Back(int index, qreal scale);
QImage Placeholder(const QString& words, qreal scale);
// Suit 0..3 on a raised grey tile, 21 x 21.
QImage SuitIcon(int suit, qreal scale);
QImage CheckMark(qreal scale);
// The logo with the name in the language's script under the title; none
// under it when the name is empty.
QImage Logo(qreal scale, const QString& localName = QStringLiteral("ゼルヴィン"));
QImage ToolbarStrip(qreal scale);
// state: 'U' normal, 'D' pressed, 'F' focus, 'X' disabled; 32 x 32.
QImage SuitButton(int suit, char state, qreal scale);
QImage AppIcon(int size);

// The application icon's logical sizes; icon-<size> at a scale is drawn at
// size x scale pixels.
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The picture of a name ("251", "SPADEU", "icon-32", "en/311") at a scale;
// a null image for a name the art does not have.
QImage Generate(const QString& name, qreal scale);

// Fonts the art is drawn with; false (with the missing family named) when
// one of them is not installed, since a substitute would change the art.
bool FontsAvailable(QString* missing);

} // namespace artgen
