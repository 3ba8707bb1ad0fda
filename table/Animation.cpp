#include "table/Animation.h"

#include "cards/Card.h"
#include "table/PaintResources.h"
#include "table/Painter.h"

#include <QPainter>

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

    QImage& table = surface.image();
    const QImage snapshot = table.copy(u);
    // The picture as it glides: masked, without the hint colouring.
    const QImage picture = card.bFaceUp ? res.Face(card.FaceID) : res.BackInUse();
    QImage frame(u.size(), QImage::Format_RGB32);

    for (int k = 1; k <= frames; ++k) {
        card.Pos = GlidePos(from, dest, k, frames);
        const QPoint at = QPoint(card.Pos.x, card.Pos.y) - u.topLeft();
        {
            QPainter p(&frame);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, snapshot);
            p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            CombineImage(p, at, res.HoleMask());
            p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            CombineImage(p, at, picture);
        }
        surface.waitForNextFrame();
        {
            QPainter p(&table);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(u.topLeft(), frame);
        }
        surface.present(u);
    }
}
