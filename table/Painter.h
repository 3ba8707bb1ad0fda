#pragma once

#include "cards/Geometry.h"

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

class CCard;
class CCardPile;
class CPaintResources;
class CPlayer;
class CGameTable;
class QFont;
class QImage;
class QPainter;
class QTransform;

// Painting the table. Every function paints through the QPainter given,
// which must be active on a QImage of Format_RGB32 in table coordinates:
// the card transparency is done with bitwise raster operations on the
// surface's pixels (hole mask AND, picture OR), which only a raster image
// supports. The surface may have a device pixel ratio; the pictures must
// then carry the same one, and each lands unscaled on whole device pixels,
// so the masks meet the pictures exactly at every ratio. Each function
// leaves the painter's state as it found it.

QRect ToQRect(const CRect& r);
// The device pixel that a point falls on, through a painter's device
// transform (QPainter::deviceTransform()).
QPoint DevicePoint(const QTransform& toDevice, QPoint at);
// The device pixels covered by a rectangle, the same way.
QRect DeviceRect(const QTransform& toDevice, const QRect& r);
// Draws image, unscaled, with its top left on DevicePoint(at), with the
// painter's composition mode, a raster operation included, keeping the work
// on the calling thread.
void CombineImage(QPainter& p, QPoint at, const QImage& image);
// The same with the composition mode given, done word by word on the
// surface's pixels where the surface allows (an unclipped image of the
// table's format and the picture's ratio), else through the painter.
void Blit(QPainter& p, QPoint at, const QImage& image, QPainter::CompositionMode mode);

// One card at its Pos, face or back, with its hint mark.
void DrawCard(QPainter& surface, const CCard& card, const CPaintResources& res);
// The pile's whole rectangle, background included, composed off-screen and
// shown with one copy. An empty pile clears its slot.
void DrawPile(QPainter& surface, const CCardPile& pile, bool includeNext, const CPaintResources& res);
// Own pile, hand and name of a seat that takes part; nothing otherwise.
void DrawSeat(QPainter& surface, const CPlayer& seat, const CPaintResources& res);
// The name below the hand, as plain text, white on a dark table and black
// on a light one, on the table colour over the text's own extent.
void DrawName(QPainter& surface, const CPlayer& seat, QColor tableColor);
// The icon of the suit in play, or the table colour when there is none.
void DrawSuitIndicator(QPainter& surface, const CGameTable& doc, const CPaintResources& res);
// Deck, centre pile, seats 0 to 3, suit indicator. The caller has filled
// the area to paint with the table colour.
void PaintTable(QPainter& surface, const CGameTable& doc, const CPaintResources& res);

// The name label's font: IPAGothic with a cell height of 18 pixels.
QFont NameFont();
// The largest pixel size, at most cellHeight, at which the font's cell
// (ascent + descent) is no higher than cellHeight; 2 when none is. The
// likely size is tried first, and when it is the answer the font is matched
// at that size only.
int LargestPixelSizeWithin(QFont font, int cellHeight, int likely);
