/*
 * Provides the suit outlines, the blank canvas with its painter, the fonts and the raised tile
 * that the pictures are built from. Outlines carry neither size nor colour: they lie within -0.5
 * to 0.5 with y pointing down, and DrawPip places, turns and fills them. Canvas and BeginArt must
 * be given the same scale, since one sizes the image by it and the other makes the painter draw in
 * logical pixels. DrawPip and DrawRaisedTile put the painter's state back; BeginArt leaves the
 * painter active for its caller to end.
 */
#include "ArtShapes.h"

#include <QPainter>

namespace artgen {

namespace {

QPainterPath HeartPath()
{
    // Runs from the bottom tip up the left side to the notch at (0, -0.32) and back down the
    // right. The right half mirrors the left, so a change to one needs the same change to the
    // other with x negated.
    QPainterPath p;
    p.moveTo(0, 0.5);
    p.cubicTo(-0.12, 0.32, -0.5, 0.08, -0.5, -0.2);
    p.cubicTo(-0.5, -0.42, -0.34, -0.5, -0.24, -0.5);
    p.cubicTo(-0.12, -0.5, -0.03, -0.43, 0, -0.32);
    p.cubicTo(0.03, -0.43, 0.12, -0.5, 0.24, -0.5);
    p.cubicTo(0.34, -0.5, 0.5, -0.42, 0.5, -0.2);
    p.cubicTo(0.5, 0.08, 0.12, 0.32, 0, 0.5);
    p.closeSubpath();
    return p;
}

QPainterPath DiamondPath()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    // The control points lie inside the straight edges, which makes the sides curve inward.
    p.quadTo(0.14, -0.2, 0.39, 0);
    p.quadTo(0.14, 0.2, 0, 0.5);
    p.quadTo(-0.14, 0.2, -0.39, 0);
    p.quadTo(-0.14, -0.2, 0, -0.5);
    p.closeSubpath();
    return p;
}

// A flared foot under the spade and the club.
void AddStem(QPainterPath& p, double top)
{
    QPainterPath stem;
    stem.moveTo(-0.05, top);
    stem.lineTo(0.05, top);
    stem.quadTo(0.08, 0.42, 0.24, 0.5);
    stem.lineTo(-0.24, 0.5);
    stem.quadTo(-0.08, 0.42, -0.05, top);
    stem.closeSubpath();
    p.addPath(stem);
}

QPainterPath SpadePath()
{
    QPainterPath p;
    p.moveTo(0, -0.5);
    p.cubicTo(0.12, -0.3, 0.5, -0.12, 0.5, 0.12);
    p.cubicTo(0.5, 0.3, 0.36, 0.36, 0.26, 0.36);
    p.cubicTo(0.14, 0.36, 0.06, 0.3, 0.03, 0.24);
    p.lineTo(-0.03, 0.24);
    p.cubicTo(-0.06, 0.3, -0.14, 0.36, -0.26, 0.36);
    p.cubicTo(-0.36, 0.36, -0.5, 0.3, -0.5, 0.12);
    p.cubicTo(-0.5, -0.12, -0.12, -0.3, 0, -0.5);
    p.closeSubpath();
    AddStem(p, 0.15);
    return p.simplified();
}

QPainterPath ClubPath()
{
    QPainterPath p;
    const double r = 0.235;
    // The three leaves just fill the unit box: -0.265 - 0.235 = -0.5 at the top, and likewise at
    // both sides. The small circle below bridges the 0.06 gap between the lower two.
    p.addEllipse(QPointF(0, -0.265), r, r);
    p.addEllipse(QPointF(-0.265, 0.1), r, r);
    p.addEllipse(QPointF(0.265, 0.1), r, r);
    p.addEllipse(QPointF(0, 0.02), 0.14, 0.14);
    AddStem(p, 0.1);
    // Has to come before simplified(): under the default odd-even rule the places where circles
    // and stem overlap would become holes.
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

} // namespace

QPainterPath SuitPath(int suit)
{
    switch (suit) {
    case 0: return ClubPath();
    case 1: return DiamondPath();
    case 2: return HeartPath();
    default: return SpadePath();
    }
}

bool IsRed(int suit) { return suit == 1 || suit == 2; }

QColor SuitColor(int suit) { return IsRed(suit) ? QColor(208, 16, 32) : QColor(0, 0, 0); }

void DrawPip(QPainter& p, int suit, double cx, double cy, double height, bool upsideDown)
{
    p.save();
    // The transform set last reaches the points first: the outline is scaled, then turned, then
    // moved, so cx and cy are not multiplied by height. With height 20 and cy 30 the top edge
    // lands at 30 - 10 = 20.
    p.translate(cx, cy);
    if (upsideDown)
        p.rotate(180);
    p.scale(height, height);
    p.fillPath(SuitPath(suit), SuitColor(suit));
    p.restore();
}

QImage Canvas(int w, int h, qreal scale, QColor fill, QImage::Format format)
{
    // A 71 x 96 card at 1.25 is 88.75 x 120 and becomes 89 x 120 pixels.
    QImage image(qRound(w * scale), qRound(h * scale), format);
    image.fill(fill);
    return image;
}

void BeginArt(QPainter& p, QImage& image, qreal scale)
{
    p.begin(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
}

QFont RankFont(double pixelSize, bool serif)
{
    QFont f(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    // The fraction is cut off, so 12.9 gives 12. Without hinting, glyphs are not fitted to the
    // pixel grid and keep their proportions across scales; NoFontMerging keeps other fonts from
    // supplying missing glyphs.
    f.setPixelSize(static_cast<int>(pixelSize));
    f.setBold(true);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QFont JapaneseFont(double pixelSize)
{
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(static_cast<int>(pixelSize));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void DrawRaisedTile(QPainter& p, const QRectF& r, bool pressed)
{
    const QColor face(192, 192, 192);
    const QColor light(255, 255, 255);
    const QColor shade(128, 128, 128);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, face);
    const QColor topLeft = pressed ? shade : light;
    const QColor bottomRight = pressed ? light : shade;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1), topLeft);
    p.fillRect(QRectF(r.left(), r.top(), 1, r.height()), topLeft);
    // Painted after the light edges, so the top-right and bottom-left corners take the
    // bottom-right colour.
    p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), bottomRight);
    p.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), bottomRight);
    if (!pressed) {
        p.fillRect(QRectF(r.left() + 1, r.bottom() - 2, r.width() - 2, 1), QColor(160, 160, 160));
        p.fillRect(QRectF(r.right() - 2, r.top() + 1, 1, r.height() - 2), QColor(160, 160, 160));
    }
    p.restore();
}

} // namespace artgen
