/*
 * Draws the card backs and the placeholder in logical units on a 71 x 96 card. Back prepares a
 * white canvas, clips the painter to the printed field for the patterns and picks one by index.
 * Each pattern fills the field and then repeats a motif that may start before the edge or run past
 * it, relying on the clip to cut the overhang. Patterns may leave their pen and brush behind,
 * because a painter draws a single back. Placeholder shares PlaceholderWords with Back and covers
 * the whole card, margin included.
 */
#include "ArtGenerator.h"
#include "ArtShapes.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// The field below comes to 63 x 88, from (4, 4) to (67, 92); the motif spacings are chosen against
// these numbers.
constexpr int kW = 71;
constexpr int kH = 96;
// The printed field inside the white margin.
const QRectF kField(4, 4, kW - 8, kH - 8);

void Lattice(QPainter& p, QColor ground, QColor line, double spacing)
{
    p.fillRect(kField, ground);
    p.setPen(QPen(line, 1.0));
    // Each line moves 96 sideways over the card's height of 96, so it runs at 45 degrees, and
    // starts as far left as -96 are needed to reach the lower left corner. A spacing of 6 along x
    // leaves about 4.2 between neighbouring lines.
    for (double d = -kH; d < kW + kH; d += spacing) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH, kH));
        p.drawLine(QPointF(d, kH), QPointF(d + kH, 0));
    }
}

void Argyle(QPainter& p)
{
    p.fillRect(kField, QColor(176, 16, 32));
    // Four widths of 15.75 make up the field's 63. Rows lie half a height apart with the odd ones
    // shifted by half a width, so the diamonds fit together without gaps; row -1 counts as odd
    // too.
    const double w = 15.75, h = 22;
    for (int row = -1; row < 6; ++row)
        for (int col = -1; col < 6; ++col) {
            const double cx = kField.left() + col * w + ((row & 1) ? w / 2 : 0);
            const double cy = kField.top() + row * h / 2;
            QPainterPath d;
            d.moveTo(cx, cy - h / 2);
            d.lineTo(cx + w / 2, cy);
            d.lineTo(cx, cy + h / 2);
            d.lineTo(cx - w / 2, cy);
            d.closeSubpath();
            // The lighter colour equals the ground, so it is the dark diamonds that show.
            p.fillPath(d, ((row + col) & 1) ? QColor(120, 8, 24) : QColor(176, 16, 32));
        }
    p.setPen(QPen(QColor(255, 210, 210), 0.6, Qt::DashLine));
    // Moving w sideways for every h down makes the dashes parallel to the diamonds' edges: about
    // 68.7 across over the height of 96.
    for (double d = -kH; d < kW + kH; d += w) {
        p.drawLine(QPointF(d, 0), QPointF(d + kH * w / h, kH));
        p.drawLine(QPointF(d, kH), QPointF(d + kH * w / h, 0));
    }
}

void Dots(QPainter& p)
{
    p.fillRect(kField, QColor(0, 120, 56));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 248, 232));
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 9; ++col) {
            // Odd rows shift by half the 7.5 pitch. The last row is centred at 4 + 3.5 + 82.5 =
            // 90, so its dots reach 92.1, and column 8 crosses the right edge; Back's clip trims
            // both.
            const double x = kField.left() + 3.5 + col * 7.5 + ((row & 1) ? 3.75 : 0);
            const double y = kField.top() + 3.5 + row * 7.5;
            p.drawEllipse(QPointF(x, y), 2.1, 2.1);
        }
}

void Star(QPainter& p, QPointF c, double r)
{
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        // Ten corners 36 degrees apart, alternating between the tips at r and the notches at 0.42
        // r. Starting at -90 degrees puts the first tip straight up, as y points down.
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double rr = (i & 1) ? r * 0.42 : r;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    p.fillPath(s, QColor(255, 224, 96));
}

void NightSky(QPainter& p)
{
    p.fillRect(kField, QColor(16, 24, 80));
    // A fixed scatter of stars: positions from a small formula, not a
    // random generator, so the picture never changes.
    for (int i = 0; i < 23; ++i) {
        // The remainder is below 59 across and below 84 down, which keeps the centres at least 2
        // inside the field. Star 2 gives 79 mod 59 = 20, so x = 4 + 20 + 2 = 26.
        const double x = kField.left() + std::fmod(i * 37.0 + 5, kField.width() - 4) + 2;
        const double y = kField.top() + std::fmod(i * 53.0 + 11, kField.height() - 4) + 2;
        Star(p, QPointF(x, y), (i % 3 == 0) ? 2.6 : 1.6);
    }
    // Cutting out a circle shifted right and up leaves a crescent on the lower left, about 8.2 at
    // its thickest. It is painted after the stars and covers those beneath it, while stars in the
    // cut-out part stay visible.
    QPainterPath moon;
    moon.addEllipse(QPointF(kW / 2.0, kH / 2.0), 12, 12);
    QPainterPath bite;
    bite.addEllipse(QPointF(kW / 2.0 + 6, kH / 2.0 - 4), 11, 11);
    p.fillPath(moon.subtracted(bite), QColor(255, 240, 160));
}

void Frames(QPainter& p)
{
    p.fillRect(kField, QColor(112, 16, 24));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 8; ++i) {
        // Eight frames are the limit: the last inset is 2.5 + 28 = 30.5, which leaves a width of
        // 63 - 61 = 2, and a ninth would turn negative.
        const double inset = 2.5 + i * 4;
        p.setPen(QPen(i % 2 ? QColor(232, 184, 72) : QColor(255, 236, 200), 1.2));
        p.drawRoundedRect(kField.adjusted(inset, inset, -inset, -inset), 3, 3);
    }
    // Without this the lozenge would be outlined with the last frame's pen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 184, 72));
    QPainterPath d;
    d.moveTo(kW / 2.0, kH / 2.0 - 8);
    d.lineTo(kW / 2.0 + 5, kH / 2.0);
    d.lineTo(kW / 2.0, kH / 2.0 + 8);
    d.lineTo(kW / 2.0 - 5, kH / 2.0);
    d.closeSubpath();
    p.drawPath(d);
}

// Overlapping rings of concentric arcs, the wave pattern of the sea.
void Waves(QPainter& p)
{
    p.fillRect(kField, QColor(0, 112, 128));
    const double r = 9;
    p.save();
    p.setClipRect(kField);
    for (int row = 0; row < 22; ++row)
        for (int col = -1; col < 6; ++col) {
            // Rows are only half a radius apart and painted downwards, so each one covers the
            // lower part of the row above. Row 21 has its base at 98.5, below the field, but its
            // top at 89.5 still fills the bottom edge.
            const double cx = kField.left() + col * 2 * r + ((row & 1) ? r : 0);
            const double cy = kField.top() + row * r / 2;
            for (int k = 0; k < 4; ++k) {
                const double rr = r - k * 2.2;
                QPainterPath arc;
                arc.moveTo(cx - rr, cy);
                // Sweeping -180 from the left goes over the top, giving an upper half disc. The
                // radii 9, 6.8, 4.6 and 2.4 must be painted from large to small, or the largest
                // would hide the rest.
                arc.arcTo(QRectF(cx - rr, cy - rr, 2 * rr, 2 * rr), 180, -180);
                arc.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(k % 2 ? QColor(0, 112, 128) : QColor(208, 240, 240));
                p.drawPath(arc);
            }
        }
    p.restore();
}

void Scales(QPainter& p)
{
    p.fillRect(kField, QColor(88, 32, 128));
    const double r = 6;
    p.save();
    p.setClipRect(kField);
    p.setPen(QPen(QColor(216, 176, 255), 0.9));
    for (int row = 16; row >= 0; --row)
        for (int col = -1; col < 7; ++col) {
            const double cx = kField.left() + col * 2 * r + ((row & 1) ? r : 0);
            const double cy = kField.top() + row * r;
            p.setBrush((row + col) % 3 == 0 ? QColor(120, 56, 168) : QColor(88, 32, 128));
            QPainterPath scale;
            scale.moveTo(cx - r, cy - r);
            // Sweeping +180 from the left goes through the bottom, so the scale hangs from a flat
            // top at cy - r down to cy. Row 15 spans 88 to 94 and covers the field's lower edge at
            // 92.
            scale.arcTo(QRectF(cx - r, cy - 2 * r, 2 * r, 2 * r), 180, 180);
            scale.closeSubpath();
            p.drawPath(scale);
        }
    p.restore();
}

void Tartan(QPainter& p)
{
    p.fillRect(kField, QColor(0, 88, 48));
    // An alpha of 150 out of 255 lets crossing bands mix. The rectangle is cut to the field, so a
    // stripe starting beyond it vanishes: for i = 3 the vertical red one would begin at 58 + 11 =
    // 69, past 67.
    auto band = [&](double pos, double width, QColor c, bool vertical) {
        c.setAlpha(150);
        const QRectF r = vertical ? QRectF(pos, kField.top(), width, kField.height())
                                  : QRectF(kField.left(), pos, kField.width(), width);
        p.fillRect(r.intersected(kField), c);
    };
    for (int i = 0; i < 4; ++i) {
        const double x = kField.left() + i * 18;
        band(x, 8, QColor(16, 24, 96), true);
        band(x + 11, 2, QColor(224, 32, 32), true);
        band(x + 15, 1, QColor(255, 224, 96), true);
    }
    for (int i = 0; i < 5; ++i) {
        const double y = kField.top() + i * 18;
        band(y, 8, QColor(16, 24, 96), false);
        band(y + 11, 2, QColor(224, 32, 32), false);
        band(y + 15, 1, QColor(255, 224, 96), false);
    }
}

void Sunburst(QPainter& p)
{
    p.fillRect(kField, QColor(232, 112, 16));
    const QPointF c(kW / 2.0, kH / 2.0);
    p.save();
    p.setClipRect(kField);
    // Steps over every second of 24 sectors, giving twelve rays of 15 degrees with the ground
    // between them. The length of 80 goes well past the field's corners, some 54 from the centre,
    // and the clip cuts the rest.
    for (int i = 0; i < 24; i += 2) {
        const double a0 = i * std::numbers::pi / 12;
        const double a1 = (i + 1) * std::numbers::pi / 12;
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(80 * std::cos(a0), 80 * std::sin(a0)));
        ray.lineTo(c + QPointF(80 * std::cos(a1), 80 * std::sin(a1)));
        ray.closeSubpath();
        p.fillPath(ray, QColor(252, 196, 48));
    }
    p.restore();
    p.setPen(QPen(QColor(176, 64, 0), 1));
    p.setBrush(QColor(255, 236, 128));
    p.drawEllipse(c, 10, 10);
}

void Blossom(QPainter& p, QPointF c, double r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    // Petals of radius 0.5 r centred 0.55 r out overlap their neighbours and reach 1.05 r. They
    // stop just short of the middle, where the disc drawn last closes the gap.
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        p.drawEllipse(c + QPointF(r * 0.55 * std::cos(a), r * 0.55 * std::sin(a)), r * 0.5, r * 0.5);
    }
    p.setBrush(QColor(232, 64, 112));
    p.drawEllipse(c, r * 0.28, r * 0.28);
}

void Sakura(QPainter& p)
{
    p.fillRect(kField, QColor(240, 144, 176));
    p.save();
    p.setClipRect(kField);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col) {
            // Even rows end at x = 66, where the edge at 67 cuts the blossom; in odd rows the
            // fifth one sits at 73 and falls outside entirely.
            const double x = kField.left() + 6 + col * 14 + ((row & 1) ? 7 : 0);
            const double y = kField.top() + 6 + row * 13.5;
            Blossom(p, QPointF(x, y), (row + col) % 2 ? 5.0 : 3.6);
        }
    p.restore();
}

void Chevrons(QPainter& p)
{
    p.fillRect(kField, QColor(24, 24, 24));
    p.save();
    p.setClipRect(kField);
    p.setPen(QPen(QColor(216, 172, 64), 1.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (double y = kField.top() - 8; y < kField.bottom() + 8; y += 7) {
        QPainterPath v;
        for (double x = kField.left() - 8; x < kField.right() + 8; x += 14) {
            // The exact comparison holds on the first pass alone, since x was set from this same
            // expression. Later passes draw back up to the next peak, so each row is one unbroken
            // zigzag with mitred corners.
            if (x == kField.left() - 8)
                v.moveTo(x, y);
            else
                v.lineTo(x, y);
            v.lineTo(x + 7, y + 5);
        }
        p.drawPath(v);
    }
    p.restore();
}

// The words run down the card, one letter under the other.
void PlaceholderWords(QPainter& p, const QString& text)
{
    p.fillRect(QRectF(0, 0, kW, kH), QColor(192, 192, 192));
    p.setFont(JapaneseFont(13));
    p.setPen(QColor(64, 64, 64));
    const double step = 15;
    // Centres the column: five letters take 75, so it starts at (96 - 75) / 2 = 10.5 and ends at
    // 85.5. Six letters fit, while a seventh would push the column past both ends. Each letter
    // must be a single UTF-16 unit, as size and mid count those.
    const double top = (kH - step * text.size()) / 2;
    for (int i = 0; i < text.size(); ++i)
        p.drawText(QRectF(0, top + i * step, kW, step), Qt::AlignCenter, text.mid(i, 1));
}

} // namespace

QImage Back(int index, qreal scale)
{
    QImage image = Canvas(kW, kH, scale, Qt::white);
    QPainter p;
    BeginArt(p, image, scale);
    // The placeholder paints the margin as well and must not be clipped. A pattern added after 10
    // needs this bound raised along with its case.
    if (index <= 10)
        p.setClipRect(kField);
    switch (index) {
    case 0: Lattice(p, QColor(24, 64, 168), QColor(160, 192, 255), 6); break;
    case 1: Argyle(p); break;
    case 2: Dots(p); break;
    case 3: NightSky(p); break;
    case 4: Frames(p); break;
    case 5: Waves(p); break;
    case 6: Scales(p); break;
    case 7: Tartan(p); break;
    case 8: Sunburst(p); break;
    case 9: Sakura(p); break;
    case 10: Chevrons(p); break;
    default: PlaceholderWords(p, QStringLiteral("貼り付け用")); break;
    }
    p.end();
    return image;
}

QImage Placeholder(const QString& words, qreal scale)
{
    QImage image = Canvas(kW, kH, scale, Qt::white);
    QPainter p;
    BeginArt(p, image, scale);
    PlaceholderWords(p, words);
    p.end();
    return image;
}

} // namespace artgen
