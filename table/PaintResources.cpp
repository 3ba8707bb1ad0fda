#include "table/PaintResources.h"

#include "cards/Card.h"
#include "resources/art/CardImages.h"
#include "resources/ResourceIds.h"

#include <QPainter>

namespace {

// Suit indicator icons: club 257, diamond 256, heart 255, spade 254.
constexpr int SuitIconId(int suit) { return IDB_FIRST_SUIT_ICON + 3 - suit; }

QImage Opaque(QImage image) { return image.convertToFormat(QImage::Format_RGB32); }

int BackIndexInRange(int id) { return id >= 0 && id <= kCustomBackId ? id : 0; }

} // namespace

QColor ColorFromColorRef(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool IsDarkColor(QColor c) { return c.red() + c.green() + c.blue() <= 192; }

CPaintResources::CPaintResources(int curBackId, uint32_t bkGndColor)
    : m_holeMask(Opaque(LoadImage(IDB_HOLE_MASK))),
      m_shapeMask(Opaque(LoadImage(IDB_SHAPE_MASK))),
      m_customBack(Opaque(LoadImage(IDB_PLACEHOLDER_BACK))),
      m_tableColor(ColorFromColorRef(bkGndColor))
{
    m_customBackMasked = Masked(m_customBack);
    for (int n = 0; n < kCardCount; ++n)
        m_faces[static_cast<size_t>(n)] = Masked(Opaque(LoadImage(kFirstFaceId + n)));
    for (int s = 0; s < 4; ++s)
        m_suitIcons[static_cast<size_t>(s)] = Opaque(LoadImage(SuitIconId(s)));
    SetCurBackID(curBackId);
}

QImage CPaintResources::Masked(const QImage& picture) const
{
    QImage out = picture.copy();
    QPainter p(&out);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(0, 0, m_shapeMask);
    return out;
}

void CPaintResources::SetCurBackID(int id)
{
    m_curBackId = BackIndexInRange(id);
    if (m_curBackId != kCustomBackId)
        m_currentBack = Masked(Opaque(LoadImage(IDB_FIRST_BACK + m_curBackId)));
}

void CPaintResources::PasteCustomBack(const QImage& picture)
{
    {
        QPainter p(&m_customBack);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, picture.convertToFormat(QImage::Format_RGB32));
    }
    m_customBackMasked = Masked(m_customBack);
}

void CPaintResources::SetTableColor(uint32_t bkGndColor) { m_tableColor = ColorFromColorRef(bkGndColor); }

const QImage& CPaintResources::BackInUse() const
{
    return m_curBackId == kCustomBackId ? m_customBackMasked : m_currentBack;
}

const QImage& CPaintResources::Face(int faceId) const
{
    const int n = faceId - kFirstFaceId;
    return n >= 0 && n < kCardCount ? m_faces[static_cast<size_t>(n)] : m_none;
}

const QImage& CPaintResources::SuitIcon(int suit) const
{
    return suit >= 0 && suit < 4 ? m_suitIcons[static_cast<size_t>(suit)] : m_none;
}
