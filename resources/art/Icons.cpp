/*
 * Draws the small pictures of the program: suit icons, check mark, logo, toolbar strip, suit
 * buttons and application icon. Each public function makes an image, paints it in logical
 * coordinates, ends the painter and returns the image. The toolbar strip and the application icon
 * start out transparent and are converted to plain ARGB32 at the end; the others start from a
 * solid colour. Small helpers draw the parts: one per toolbar button, and a tilted card shared by
 * the logo and the application icon.
 */
#include "ArtGenerator.h"
#include "ArtShapes.h"

#include <QPainter>
#include <QPainterPath>

namespace artgen {

QImage SuitIcon(int suit, qreal scale)
{
    QImage image = Canvas(21, 21, scale, QColor(192, 192, 192));
    QPainter p;
    BeginArt(p, image, scale);
    // The tile fills the whole 21 by 21 canvas, and the pip sits at its centre, 10.5.
    DrawRaisedTile(p, QRectF(0, 0, 21, 21), false);
    DrawPip(p, suit, 10.5, 10.5, 13);
    p.end();
    return image;
}

QImage CheckMark(qreal scale)
{
    QImage image = Canvas(10, 10, scale, Qt::black);
    QPainter p;
    BeginArt(p, image, scale);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QPainterPath tick;
    tick.moveTo(1.5, 5);
    tick.lineTo(4, 7.5);
    tick.lineTo(8.5, 2);
    p.drawPath(tick);
    p.end();
    return image;
}

namespace {

// A small card at an angle, for the logo and the application icon.
void MiniCard(QPainter& p, QPointF centre, double height, double angle, int suit)
{
    // The width follows the playing card's 71 to 96 proportion, so a height of 44 gives about
    // 32.5. Outline, corner radius and pip are fractions of the height too, which keeps the card's
    // look at any size. It is drawn around the origin, so it tilts about its own centre.
    const double w = height * 71 / 96;
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(Qt::black, height / 48));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-w / 2, -height / 2, w, height), height / 14, height / 14);
    DrawPip(p, suit, 0, 0, height * 0.42);
    p.restore();
}

} // namespace

QImage Logo(qreal scale, const QString& localName)
{
    QImage image = Canvas(224, 96, scale, QColor(0, 96, 48));
    QPainter p;
    BeginArt(p, image, scale);
    // Felt with a gold frame.
    QLinearGradient felt(0, 0, 0, 96);
    felt.setColorAt(0, QColor(0, 120, 60));
    felt.setColorAt(1, QColor(0, 72, 36));
    p.fillRect(QRectF(0, 0, 224, 96), felt);
    p.setPen(QPen(QColor(216, 176, 64), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 218, 90));
    p.setPen(QPen(QColor(216, 176, 64), 0.8));
    p.drawRect(QRectF(6.5, 6.5, 211, 83));
    // A fan of four cards, one per suit, on the left.
    for (int i = 0; i < 4; ++i)
        MiniCard(p, QPointF(34 + i * 5, 52), 44, -27 + i * 18, 3 - i);
    // The title, in gold with a dark shadow.
    QFont f = RankFont(34, true);
    f.setItalic(true);
    QPainterPath title;
    // The title becomes a path so that it can be filled with a gradient and outlined. The point
    // (72, 58) is the left end of its baseline, not a corner of a box.
    title.addText(QPointF(72, 58), f, QStringLiteral("Zelvine"));
    // The shadow is the same path moved by 2 in both directions. It has to come before the gold
    // title, and the opposite shift afterwards puts the title and the line below it back in place.
    p.translate(2, 2);
    p.fillPath(title, QColor(0, 32, 16));
    p.translate(-2, -2);
    // The gradient runs over y 30 to 64 of the picture, around the title's baseline at 58, so
    // moving the title means moving these too.
    QLinearGradient gold(0, 30, 0, 64);
    gold.setColorAt(0, QColor(255, 240, 160));
    gold.setColorAt(0.5, QColor(232, 184, 48));
    gold.setColorAt(1, QColor(168, 112, 16));
    p.setPen(QPen(QColor(64, 32, 0), 1));
    p.setBrush(gold);
    p.drawPath(title);
    p.setPen(QColor(232, 232, 200));
    p.setFont(JapaneseFont(13));
    // Only this line changes with localName; the title above it is the same for every caller.
    p.drawText(QRectF(72, 64, 140, 18), Qt::AlignHCenter | Qt::AlignVCenter, localName);
    p.end();
    return image;
}

namespace {

void StartButton(QPainter& p)
{
    // A card being dealt with a green go arrow.
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 8, 11), 1, 1);
    DrawPip(p, 2, 5.5, 7, 5);
    QPainterPath arrow;
    arrow.moveTo(8, 4);
    arrow.lineTo(15, 8);
    arrow.lineTo(8, 12);
    arrow.closeSubpath();
    // The arrow keeps the card's black pen and overlaps its right edge, from x 8 to 9.5, so it
    // must be drawn after the card.
    p.setBrush(QColor(0, 160, 0));
    p.drawPath(arrow);
}

// Draws head and shoulders centred on cx, four units to each side and down to y 14.
void Person(QPainter& p, double cx, QColor shirt)
{
    p.setPen(QPen(Qt::black, 0.7));
    p.setBrush(QColor(250, 210, 170));
    p.drawEllipse(QPointF(cx, 4.5), 2.3, 2.3);
    QPainterPath body;
    body.moveTo(cx - 4, 14);
    body.cubicTo(cx - 4, 8, cx + 4, 8, cx + 4, 14);
    body.closeSubpath();
    p.setBrush(shirt);
    p.drawPath(body);
}

void PlayersButton(QPainter& p)
{
    // The blue figure comes first and stands behind: it spans x 6.5 to 14.5, the red one 1 to 9,
    // and the red one covers the overlap.
    Person(p, 10.5, QColor(32, 64, 200));
    Person(p, 5, QColor(200, 32, 32));
}

void RulesButton(QPainter& p)
{
    // An open book.
    p.setPen(QPen(Qt::black, 0.7));
    p.setBrush(QColor(255, 255, 240));
    // The two pages share the spine at x 8 and mirror each other about it: 1 matches 15, and 4.5
    // matches 11.5.
    QPainterPath left, right;
    left.moveTo(8, 3.5);
    left.quadTo(4.5, 2, 1, 3);
    left.lineTo(1, 12.5);
    left.quadTo(4.5, 11.5, 8, 13);
    left.closeSubpath();
    right.moveTo(8, 3.5);
    right.quadTo(11.5, 2, 15, 3);
    right.lineTo(15, 12.5);
    right.quadTo(11.5, 11.5, 8, 13);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(32, 64, 160), 0.7));
    for (double y : {5.5, 7.5, 9.5}) {
        p.drawLine(QPointF(2.5, y), QPointF(6.5, y + 0.3));
        p.drawLine(QPointF(9.5, y + 0.3), QPointF(13.5, y));
    }
}

void ScoreButton(QPainter& p)
{
    // A score sheet: a small table with a pencil.
    p.setPen(QPen(Qt::black, 0.7));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 11, 12));
    p.setPen(QPen(QColor(96, 96, 96), 0.6));
    for (double y : {4.5, 7.5, 10.5})
        p.drawLine(QPointF(1.5, y), QPointF(12.5, y));
    p.drawLine(QPointF(5.5, 1.5), QPointF(5.5, 13.5));
    p.setPen(QPen(QColor(200, 32, 32), 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9, 12.5), QPointF(14.5, 5));
    p.setPen(QPen(QColor(240, 192, 40), 1.6, Qt::SolidLine, Qt::FlatCap));
    // The tip is painted over the last stretch of the red line, along the same slope. Flat caps
    // stop both strokes exactly at their end points.
    p.drawLine(QPointF(13.6, 6.2), QPointF(14.5, 5));
}

void AboutButton(QPainter& p)
{
    p.setPen(QPen(QColor(0, 48, 144), 0.8));
    p.setBrush(QColor(48, 112, 224));
    p.drawEllipse(QPointF(8, 7.5), 6.5, 6.5);
    QFont f = RankFont(11, true);
    p.setFont(f);
    p.setPen(Qt::white);
    // The box is centred on (8, 7.5), the centre of the disc.
    p.drawText(QRectF(1.5, 1, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QImage ToolbarStrip(qreal scale)
{
    QImage image = Canvas(80, 15, scale, Qt::transparent, QImage::Format_ARGB32_Premultiplied);
    QPainter p;
    BeginArt(p, image, scale);
    // The order here is the order of the cells from left to right. Five cells of 16 make up the
    // strip's width of 80.
    void (*buttons[])(QPainter&) = {StartButton, PlayersButton, RulesButton, ScoreButton, AboutButton};
    for (int i = 0; i < 5; ++i) {
        p.save();
        // The clip is set before the shift, so it is in strip coordinates: button 3 may paint only
        // x 48 to 64. The restore drops the clip, the shift and the button's pen and brush before
        // the next one.
        p.setClipRect(QRectF(i * 16, 0, 16, 15));
        p.translate(i * 16, 0);
        buttons[i](p);
        p.restore();
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A state other than 'D', 'F' or 'X' gives the normal raised button.
QImage SuitButton(int suit, char state, qreal scale)
{
    QImage image = Canvas(32, 32, scale, QColor(192, 192, 192));
    QPainter p;
    BeginArt(p, image, scale);
    const bool pressed = state == 'D';
    DrawRaisedTile(p, QRectF(0, 0, 32, 32), pressed);
    // A pressed button's symbol moves one unit right and down, from 16 to 17, along with the
    // sunken tile.
    const double shift = pressed ? 1 : 0;
    if (state == 'X') {
        // Greyed: a white relief under a grey symbol.
        p.save();
        p.translate(11, 11);
        p.scale(20, 20);
        p.fillPath(SuitPath(suit), Qt::white);
        p.restore();
        p.save();
        p.translate(16, 16);
        p.scale(20, 20);
        p.fillPath(SuitPath(suit), QColor(128, 128, 128));
        p.restore();
    } else {
        DrawPip(p, suit, 16 + shift, 16 + shift, 20);
    }
    if (state == 'F') {
        // Without antialiasing the one-unit dots stay crisp instead of blurring into grey. The
        // rectangle is drawn last, so it lies over the symbol.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(3, 3, 25, 25));
    }
    p.end();
    return image;
}

// Here size is in real pixels, with no separate screen scale. The drawing is laid out on a 64-unit
// square and scaled to fit, so size 16 paints at a quarter.
QImage AppIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    // A green felt tile with two fanned cards.
    QLinearGradient felt(0, 0, 0, 64);
    felt.setColorAt(0, QColor(0, 140, 70));
    felt.setColorAt(1, QColor(0, 84, 42));
    p.setPen(QPen(QColor(0, 48, 24), 1.5));
    p.setBrush(felt);
    p.drawRoundedRect(QRectF(1.5, 1.5, 61, 61), 10, 10);
    MiniCard(p, QPointF(25, 34), 40, -14, 3);
    // The heart is drawn second and overlaps the spade.
    MiniCard(p, QPointF(39, 32), 40, 12, 2);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace artgen
