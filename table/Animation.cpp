#include "table/Animation.h"

#include "cards/Card.h"
#include "table/PaintResources.h"
#include "table/Painter.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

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
    QImage frame(device.size(), QImage::Format_RGB32);
    frame.setDevicePixelRatio(ratio);
    const QTransform toFrame = QTransform::fromTranslate(-device.left() / ratio, -device.top() / ratio);

    for (int k = surface.nextPicture(0, frames);; k = surface.nextPicture(k, frames)) {
        k = std::clamp(k, 1, frames);
        card.Pos = GlidePos(from, dest, k, frames);
        const QPoint at(card.Pos.x, card.Pos.y);
        {
            QPainter p(&frame);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, snapshot);
            p.setWorldTransform(toFrame);
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            CombineImage(p, at, res.HoleMask());
            p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            CombineImage(p, at, picture);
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
        p.setCompositionMode(QPainter::CompositionMode_Source);
        CombineImage(p, rect.topLeft(), picture);
    }
    shown(rect);
}
