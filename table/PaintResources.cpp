/*
 * Loads, masks and caches the pictures the table is painted with. A cached picture that is null
 * has not been read yet: its getter fills it on first use, and a change that puts it out of date
 * empties it again. The custom back is composed from the placeholder and the pastes, which are
 * kept at the card's logical size so that it can be made again at any scale.
 */
#include "table/PaintResources.h"

#include "cards/Card.h"
#include "resources/art/CardImages.h"
#include "resources/ResourceIds.h"
#include "table/Painter.h"

#include <QPainter>

namespace {

constexpr QSize kCardSize(kCardWidth, kCardHeight);
// Suit indicator icons: club 257, diamond 256, heart 255, spade 254.
constexpr int SuitIconId(int suit) { return IDB_FIRST_SUIT_ICON + 3 - suit; }

QImage Opaque(QImage image)
{
    // The ratio is set again after the conversion so that the picture surely keeps its logical
    // size.
    const qreal ratio = image.devicePixelRatio();
    image.convertTo(QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// An id outside the known backs falls back to the first one, so the image id made from it later is
// a real one.
int BackIndexInRange(int id) { return id >= 0 && id <= kCustomBackId ? id : 0; }

} // namespace

// Red is the lowest byte: 0x00112233 gives red 0x33, green 0x22, blue 0x11.
QColor ColorFromColorRef(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool IsDarkColor(QColor c) { return c.red() + c.green() + c.blue() <= 192; }

QColor MarkColor(QColor tableColor) { return IsDarkColor(tableColor) ? Qt::white : Qt::black; }

CPaintResources::CPaintResources(int curBackId, uint32_t bkGndColor, qreal devicePixelRatio)
    : m_tableColor(ColorFromColorRef(bkGndColor))
{
    m_curBackId = BackIndexInRange(curBackId);
    SetDevicePixelRatio(devicePixelRatio);
}

void CPaintResources::SetDevicePixelRatio(qreal ratio)
{
    m_ratio = ratio;
    // Read at once because HoleMask only returns the member; the pictures emptied below are read
    // by their getters. The pastes stay, as they do not depend on the ratio.
    m_holeMask = Opaque(LoadImage(IDB_HOLE_MASK, ratio));
    m_shapeMask = QImage();
    m_currentBack = QImage();
    m_faces.fill(QImage());
    m_suitIcons.fill(QImage());
    m_customBack = QImage();
    m_customBackMasked = QImage();
}

QImage CPaintResources::Masked(const QImage& picture) const
{
    QImage out = picture.copy();
    QPainter p(&out);
    // ANDing leaves a pixel as it is under white in the mask and turns it black under black.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    CombineImage(p, {0, 0}, ShapeMask());
    return out;
}

QImage CPaintResources::BuiltInBack(int backImageId) const { return Opaque(LoadImage(backImageId, m_ratio)); }

void CPaintResources::SetCurBackID(int id)
{
    m_curBackId = BackIndexInRange(id);
    m_currentBack = QImage();
}

// The placeholder drawn at the given scale, with every paste since scaled
// over it: a paste at one scale looks the same at another.
QImage CPaintResources::ComposedCustomBack(qreal ratio) const
{
    QImage back = Opaque(LoadImage(IDB_PLACEHOLDER_BACK, ratio));
    QPainter p(&back);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The painter works in logical pixels because back carries its ratio: at ratio 2 a 71 x 96
    // paste covers 142 x 192 device pixels.
    for (const QImage& paste : m_pastes)
        p.drawImage(QRect(QPoint(0, 0), paste.size()), paste);
    p.end();
    return back;
}

void CPaintResources::ComposeCustomBack() const
{
    ReadPastes();
    m_customBack = ComposedCustomBack(m_ratio);
    m_customBackMasked = Masked(m_customBack);
}

void CPaintResources::ReadPastes() const
{
    if (m_pastesRead)
        return;
    // Set even when there is no store, so the store is loaded once at most and never over pastes
    // made since.
    m_pastesRead = true;
    if (m_pasteStore)
        m_pastes = m_pasteStore->Load();
}

void CPaintResources::KeepPastesIn(std::unique_ptr<CPasteStore> store)
{
    m_pasteStore = std::move(store);
    m_pastes.clear();
    // Makes the next use read the new store; the pastes in memory are dropped, not carried into
    // it.
    m_pastesRead = false;
    m_customBack = QImage();
    m_customBackMasked = QImage();
}

// The pastes stack over the kept ones. An older paste that fits inside the
// new one shows nothing any more at any scale and is dropped; beyond the
// most a store keeps, the stack becomes the one back it shows at the
// card's own size, which differs from it at other scales only in how the
// edges between pastes blend.
void CPaintResources::PasteCustomBack(const QImage& picture)
{
    QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    // With the ratio at 1 the crop counts the picture's own pixels: a 200 x 50 picture keeps 71 x
    // 50.
    pixels.setDevicePixelRatio(1);
    pixels = pixels.copy(QRect(QPoint(0, 0), kCardSize.boundedTo(pixels.size())));
    // The kept pastes must be in memory before the new one is added, or the save below would write
    // the stack without them.
    ReadPastes();
    // Both sides must fit: a 40 x 96 paste survives a new one of 71 x 50, since its lower part
    // still shows.
    std::erase_if(m_pastes, [&pixels](const QImage& older) {
        return older.width() <= pixels.width() && older.height() <= pixels.height();
    });
    m_pastes.push_back(std::move(pixels));
    if (m_pastes.size() > CPasteStore::kMaxPastes)
        m_pastes = {ComposedCustomBack(1)};
    m_customBack = QImage();
    m_customBackMasked = QImage();
    if (m_pasteStore)
        m_pasteStore->Save(m_pastes);
}

const QImage& CPaintResources::ShapeMask() const
{
    if (m_shapeMask.isNull())
        m_shapeMask = Opaque(LoadImage(IDB_SHAPE_MASK, m_ratio));
    return m_shapeMask;
}

QImage CPaintResources::CustomBack(qreal ratio) const
{
    ReadPastes();
    return ComposedCustomBack(ratio);
}

const QImage& CPaintResources::CustomBack() const
{
    // The reference is to the cached member, which a paste, a new store or a new ratio empties, so
    // callers should ask again after one.
    if (m_customBack.isNull())
        ComposeCustomBack();
    return m_customBack;
}

void CPaintResources::SetTableColor(uint32_t bkGndColor) { m_tableColor = ColorFromColorRef(bkGndColor); }

const QImage& CPaintResources::BackInUse() const
{
    if (m_curBackId == kCustomBackId) {
        // ComposeCustomBack fills the plain and the masked back together, so either being null
        // leads to the same work.
        if (m_customBackMasked.isNull())
            ComposeCustomBack();
        return m_customBackMasked;
    }
    if (m_currentBack.isNull())
        m_currentBack = BuiltInBack(IDB_FIRST_BACK + m_curBackId);
    return m_currentBack;
}

const QImage& CPaintResources::Face(int faceId) const
{
    const int n = faceId - kFirstFaceId;
    // Face ids 401 to 452 give n from 0 to 51; any other id gets m_none, which stays null.
    if (n < 0 || n >= kCardCount)
        return m_none;
    QImage& face = m_faces[static_cast<size_t>(n)];
    if (face.isNull())
        face = Opaque(LoadImage(faceId, m_ratio));
    return face;
}

const QImage& CPaintResources::SuitIcon(int suit) const
{
    if (suit < 0 || suit >= 4)
        return m_none;
    QImage& icon = m_suitIcons[static_cast<size_t>(suit)];
    if (icon.isNull())
        icon = Opaque(LoadImage(SuitIconId(suit), m_ratio));
    return icon;
}
