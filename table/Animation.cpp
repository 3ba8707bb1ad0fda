#include "table/Animation.h"

#include "cards/Card.h"
#include "table/PaintResources.h"
#include "table/Painter.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cstring>

namespace {

// Puts the snapshot's pixels back over rect, in device pixels of both.
void Restore(QImage& frame, const QImage& snapshot, QRect rect)
{
    rect &= frame.rect() & snapshot.rect();
    const auto bytes = static_cast<size_t>(rect.width()) * sizeof(quint32);
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(frame.scanLine(y) + rect.left() * 4, snapshot.constScanLine(y) + rect.left() * 4, bytes);
}

} // namespace

CPoint GlidePos(CPoint from, CPoint to, int k, int frames)
{
    // C++ division truncates toward zero, as the glide must.
    return {from.x + k * (to.x - from.x) / frames, from.y + k * (to.y - from.y) / frames};
}

void AnimateTo(CPresentationSurface& surface, CCard& card, CPoint dest, int frames, const CPaintResources& res)
{
    const CPoint from = card.Pos;
    const QRect a = ToQRect(card.CardRect());
    card.Pos = dest;
    if (frames < 1)
        return;
    const QRect u = a.united(ToQRect(card.CardRect()));

    // The pictures are composed on the table's device pixels.
    const QImage snapshot = surface.snapshot(u);
    const qreal ratio = snapshot.devicePixelRatio();
    const QRect device = DeviceRect(QTransform::fromScale(ratio, ratio), u);
    // The picture as it glides: masked, without the hint colouring.
    const QImage picture = card.bFaceUp ? res.Face(card.FaceID) : res.BackInUse();
    QImage frame = snapshot.copy(QRect(QPoint(0, 0), device.size()));
    frame.setDevicePixelRatio(ratio);
    const QTransform toFrame = QTransform::fromTranslate(-device.left() / ratio, -device.top() / ratio);
    // Each picture is the snapshot with the card over it: only where the
    // card lay in the last one is the snapshot put back.
    QRect lastCard;

    for (int k = surface.nextPicture(0, frames);; k = surface.nextPicture(k, frames)) {
        k = std::clamp(k, 1, frames);
        card.Pos = GlidePos(from, dest, k, frames);
        const QPoint at(card.Pos.x, card.Pos.y);
        {
            QPainter p(&frame);
            Restore(frame, snapshot, lastCard);
            p.setWorldTransform(toFrame);
            lastCard = QRect(DevicePoint(p.deviceTransform(), at), res.HoleMask().size());
            Blit(p, at, res.HoleMask(), QPainter::RasterOp_SourceAndDestination);
            Blit(p, at, picture, QPainter::RasterOp_SourceOrDestination);
        }
        surface.present(u, frame);
        if (k == frames)
            break;
    }
}

QImage CImageSurface::snapshot(const QRect& rect)
{
    const qreal ratio = table.devicePixelRatio();
    QImage part = table.copy(DeviceRect(QTransform::fromScale(ratio, ratio), rect));
    part.setDevicePixelRatio(ratio);
    return part;
}

void CImageSurface::present(const QRect& rect, const QImage& picture)
{
    {
        QPainter p(&table);
        Blit(p, rect.topLeft(), picture, QPainter::CompositionMode_Source);
    }
    shown(rect);
}
