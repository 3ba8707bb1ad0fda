#include "table/Painter.h"

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "engine/Player.h"
#include "engine/GameTable.h"
#include "table/PaintResources.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <cstring>

namespace {

constexpr QRgb kHintYellow = 0xFFFFFF00;
constexpr int kNameCellHeight = 18;
// IPAGothic's size for that cell, tried first.
constexpr int kNameLikelyPixelSize = 17;

// A face's cell (ascent + descent) as QFontMetrics::height() reckons it.
int CellHeight(const QRawFont& face) { return qRound(face.ascent()) + qRound(face.descent()); }

// Sets a composition mode for one operation and puts the old one back.
class CompositionScope {
public:
    CompositionScope(QPainter& p, QPainter::CompositionMode mode) : m_p(p), m_old(p.compositionMode())
    {
        m_p.setCompositionMode(mode);
    }
    ~CompositionScope() { m_p.setCompositionMode(m_old); }
    CompositionScope(const CompositionScope&) = delete;
    CompositionScope& operator=(const CompositionScope&) = delete;

private:
    QPainter& m_p;
    QPainter::CompositionMode m_old;
};

// Four pixels at a time, then the rest one by one; the compiler does not
// vectorise these loops on its own at the build's optimisation level.
using Pixels4 = quint32 __attribute__((vector_size(16)));
constexpr quint32 kOpaque = 0xff000000u;

template <class Op> void CombineRow(quint32* d, const quint32* s, int n, Op op)
{
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        Pixels4 source, destination;
        std::memcpy(&source, s + x, sizeof source);
        std::memcpy(&destination, d + x, sizeof destination);
        const Pixels4 result = op(source, destination) | kOpaque;
        std::memcpy(d + x, &result, sizeof result);
    }
    for (; x < n; ++x)
        d[x] = op(s[x], d[x]) | kOpaque;
}

// A card's mask and picture are combined with AND and OR, the operations
// that cost most of a table's paint. On a picture of the table's own format
// they are done here, word by word, with the pixels the painter would give:
// its raster operations keep the source's colour bits and set alpha. Any
// other case (clipping, another format or ratio, a shared picture) is left
// to the painter.
bool CombineInPlace(QPainter& p, QPoint at, const QImage& image, QPainter::CompositionMode mode)
{
    const bool isAnd = mode == QPainter::RasterOp_SourceAndDestination;
    const bool isCopy = mode == QPainter::CompositionMode_Source;
    if (!isAnd && !isCopy && mode != QPainter::RasterOp_SourceOrDestination)
        return false;
    if (p.device()->devType() != QInternal::Image || p.hasClipping() || p.opacity() != 1.0)
        return false;
    auto& target = *static_cast<QImage*>(p.device());
    if (target.format() != QImage::Format_RGB32 || image.format() != QImage::Format_RGB32 || !target.isDetached() ||
        target.devicePixelRatio() != image.devicePixelRatio())
        return false;
    const QPoint origin = DevicePoint(p.deviceTransform(), at);
    const QRect area = QRect(origin, image.size()) & target.rect();
    uchar* const rows = target.bits();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* d = reinterpret_cast<quint32*>(rows + y * target.bytesPerLine()) + area.left();
        const auto* s = reinterpret_cast<const quint32*>(image.constScanLine(y - origin.y())) + (area.left() - origin.x());
        if (isCopy)
            std::memcpy(d, s, static_cast<size_t>(area.width()) * sizeof(quint32));
        else if (isAnd)
            CombineRow(d, s, area.width(), [](auto source, auto destination) { return source & destination; });
        else
            CombineRow(d, s, area.width(), [](auto source, auto destination) { return source | destination; });
    }
    return true;
}

bool IsVisible(const QPainter& p, const QRect& r)
{
    const QPaintDevice* device = p.device();
    const qreal ratio = device->devicePixelRatio();
    QRect area = p.transform().inverted().mapRect(QRectF(0, 0, device->width() / ratio, device->height() / ratio))
                     .toAlignedRect();
    if (p.hasClipping())
        area &= p.clipBoundingRect().toAlignedRect();
    return area.intersects(r);
}

// DPSoa with a yellow pattern: D AND (P OR S). P OR S is composed first on
// a copy of the mask, then ANDed onto the card.
void TintYellow(QPainter& p, QPoint at, const QImage& holeMask)
{
    QImage patternOrMask = holeMask.copy();
    {
        QPainter m(&patternOrMask);
        m.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        m.fillRect(patternOrMask.rect(), QColor::fromRgb(kHintYellow));
    }
    Blit(p, at, patternOrMask, QPainter::RasterOp_SourceAndDestination);
}

void DrawHintMark(QPainter& p, QPoint at, int hint, const QImage& holeMask)
{
    switch (hint) {
    case HINT_DISCARD:
        // DSxn: inverts the card inside the outline, keeps the corners.
        Blit(p, at, holeMask, QPainter::RasterOp_NotSourceXorDestination);
        break;
    case HINT_PLAY: TintYellow(p, at, holeMask); break;
    default: break;
    }
}

// A card that a later card of the pile covers exactly shows nothing: the
// corners it leaves uncovered are the same ones the later card leaves.
bool HiddenBelow(const CCardPile& pile, int index)
{
    const CCard& card = *pile.At(index);
    for (int i = index + 1; i < pile.GetCount(); ++i)
        if (pile.At(i)->Pos == card.Pos && pile.At(i)->CardRect() == card.CardRect())
            return true;
    return false;
}

const QImage& PictureOf(const CCard& card, const CPaintResources& res)
{
    return card.bFaceUp ? res.Face(card.FaceID) : res.BackInUse();
}

} // namespace

void Blit(QPainter& p, QPoint at, const QImage& image, QPainter::CompositionMode mode)
{
    if (CombineInPlace(p, at, image, mode))
        return;
    CompositionScope scope(p, mode);
    CombineImage(p, at, image);
}

QPoint DevicePoint(const QTransform& toDevice, QPoint at) { return toDevice.map(QPointF(at)).toPoint(); }

QRect DeviceRect(const QTransform& toDevice, const QRect& r)
{
    const QPoint end = r.topLeft() + QPoint(r.width(), r.height());
    return QRect(DevicePoint(toDevice, r.topLeft()), DevicePoint(toDevice, end) - QPoint(1, 1));
}

// Qt hands a raster operation of 96 lines or more to its thread pool; for
// a card the hand-off costs several times the work. Bands of fewer lines
// keep it on this thread. On a scaled surface the painter is moved to the
// device pixel for the time of the copy: the picture, carrying the same
// ratio, then maps one to one onto the surface's pixels.
void CombineImage(QPainter& p, QPoint at, const QImage& image)
{
    constexpr int kBandLines = 48;
    const qreal ratio = image.devicePixelRatio();
    const QTransform old = p.worldTransform();
    const QPoint device = DevicePoint(p.deviceTransform(), at);
    p.setWorldTransform(QTransform::fromTranslate(device.x() / ratio, device.y() / ratio));
    for (int y = 0; y < image.height(); y += kBandLines) {
        const int lines = std::min(kBandLines, image.height() - y);
        p.drawImage(QPointF(0, y / ratio), image, QRectF(0, y, image.width(), lines));
    }
    p.setWorldTransform(old);
}

QRect ToQRect(const CRect& r) { return QRect(QPoint(r.left, r.top), QSize(r.Width(), r.Height())); }

void DrawCard(QPainter& surface, const CCard& card, const CPaintResources& res)
{
    const QRect rect = ToQRect(card.CardRect());
    if (!IsVisible(surface, rect))
        return;
    const QPoint at = rect.topLeft();
    Blit(surface, at, res.HoleMask(), QPainter::RasterOp_SourceAndDestination);
    Blit(surface, at, PictureOf(card, res), QPainter::RasterOp_SourceOrDestination);
    DrawHintMark(surface, at, card.Hint, res.HoleMask());
}

void DrawPile(QPainter& surface, const CCardPile& pile, bool includeNext, const CPaintResources& res)
{
    const QRect r = ToQRect(pile.GetPileRect(includeNext));
    // The buffer covers the surface's own device pixels, so a card lands
    // on the same pixels as when painted straight on the surface.
    const QRect device = DeviceRect(surface.deviceTransform(), r);
    const qreal ratio = res.DevicePixelRatio();
    QImage buffer(device.size(), QImage::Format_RGB32);
    buffer.setDevicePixelRatio(ratio);
    buffer.fill(res.TableColor());
    {
        QPainter p(&buffer);
        p.setWorldTransform(surface.worldTransform() *
                            QTransform::fromTranslate(-device.left() / ratio, -device.top() / ratio));
        for (int i = 0; i < pile.GetCount(); ++i)
            if (!HiddenBelow(pile, i))
                DrawCard(p, *pile.At(i), res);
    }
    Blit(surface, r.topLeft(), buffer, QPainter::CompositionMode_Source);
}

void DrawSeat(QPainter& surface, const CPlayer& seat, const CPaintResources& res)
{
    if (!seat.bActive)
        return;
    DrawPile(surface, seat.OwnPile, false, res);
    DrawPile(surface, seat.Hand, false, res);
    DrawName(surface, seat, res.TableColor());
}

int LargestPixelSizeWithin(QFont font, int cellHeight, int likely)
{
    const auto heightAt = [&font](int size) {
        font.setPixelSize(size);
        return QFontMetrics(font).height();
    };
    // A cell never shrinks as the size grows: when the likely size fits and
    // the one above does not, it is the answer. The size above is measured
    // on the same face, which needs no font match and no engine of its own.
    if (likely > 2 && likely <= cellHeight && heightAt(likely) <= cellHeight) {
        if (likely == cellHeight)
            return likely;
        QRawFont face = QRawFont::fromFont(font);
        const bool sameReckoning = CellHeight(face) == QFontMetrics(font).height();
        face.setPixelSize(likely + 1);
        if (sameReckoning && CellHeight(face) > cellHeight)
            return likely;
    }
    int size = cellHeight;
    while (size > 2 && heightAt(size) > cellHeight)
        --size;
    return size;
}

QFont NameFont()
{
    QFont font(QStringLiteral("IPAGothic"));
    // Found once, as every paint of a name asks for it.
    static const int pixelSize = LargestPixelSizeWithin(font, kNameCellHeight, kNameLikelyPixelSize);
    font.setPixelSize(pixelSize);
    return font;
}

void DrawName(QPainter& surface, const CPlayer& seat, QColor tableColor)
{
    surface.save();
    surface.setCompositionMode(QPainter::CompositionMode_SourceOver);
    surface.setFont(NameFont());
    surface.setPen(MarkColor(tableColor));
    surface.setBackground(tableColor);
    surface.setBackgroundMode(Qt::OpaqueMode);
    // Plain text on one line: no mnemonics, no tabs, no rich text.
    surface.drawText(ToQRect(seat.NameRect()), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     QString::fromStdString(seat.Name));
    surface.restore();
}

void DrawSuitIndicator(QPainter& surface, const CGameTable& doc, const CPaintResources& res)
{
    const QSize club = res.SuitIcon(SUIT_CLUBS).deviceIndependentSize().toSize();
    const QRect r = ToQRect(doc.SuitIndicatorRect({club.width(), club.height()}));
    const QImage& icon = res.SuitIcon(doc.CurSuit);
    if (icon.isNull()) {
        CompositionScope scope(surface, QPainter::CompositionMode_Source);
        surface.fillRect(r, res.TableColor());
        return;
    }
    Blit(surface, r.topLeft(), icon, QPainter::CompositionMode_Source);
}

void PaintTable(QPainter& surface, const CGameTable& doc, const CPaintResources& res)
{
    DrawPile(surface, doc.Deck, false, res);
    DrawPile(surface, doc.Centre, false, res);
    for (int i = 0; i < kSeatCount; ++i)
        DrawSeat(surface, doc.Seat(i), res);
    DrawSuitIndicator(surface, doc, res);
}
