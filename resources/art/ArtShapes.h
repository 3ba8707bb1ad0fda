#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>

class QPainter;

// Building blocks shared by the pictures.
namespace artgen {

// Suit outlines in a unit box centred on (0, 0), one unit high.
QPainterPath SuitPath(int suit);
// A suit symbol of the given height centred on (cx, cy), turned by 180
// degrees when upsideDown is set.
void DrawPip(QPainter& p, int suit, double cx, double cy, double height, bool upsideDown = false);
QColor SuitColor(int suit);
bool IsRed(int suit);

// A blank picture of w x h logical pixels at the scale (each side rounded to
// whole pixels), filled with fill, and a painter on it already scaled,
// antialiased.
QImage Canvas(int w, int h, qreal scale, QColor fill, QImage::Format format = QImage::Format_RGB32);
void BeginArt(QPainter& p, QImage& image, qreal scale);

// The fixed fonts: a Latin face for ranks and titles, IPAGothic for Japanese.
QFont RankFont(double pixelSize, bool serif = false);
QFont JapaneseFont(double pixelSize);

// A grey tile with a light top-left edge and a dark bottom-right edge;
// pressed swaps the edges.
void DrawRaisedTile(QPainter& p, const QRectF& r, bool pressed);

} // namespace artgen
