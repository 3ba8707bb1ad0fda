/*
 * Cuts toolbar icons out of a wide picture strip, at whatever scale a paint or pixmap request
 * names. Each request goes through the engine's At, which builds a plain QIcon for that scale from
 * the shared strip and lets it do the drawing. Strips are loaded once per scale for all slots,
 * while the cut icons are cached per engine.
 */
#include "app/ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace ToolIcons {

struct CStrip::Shared {
    StripSource source;
    int slotWidth;
    std::map<qreal, QImage> strips;

    const QImage& At(qreal scale)
    {
        // A null image is cached too, so a scale that failed is not asked for again.
        auto it = strips.find(scale);
        if (it == strips.end())
            it = strips.emplace(scale, source(scale)).first;
        return it->second;
    }
};

namespace {

// One slot; the disabled and other looks come from a plain icon of the
// slot's picture at the scale asked for.
class CSlotEngine final : public QIconEngine {
public:
    CSlotEngine(std::shared_ptr<CStrip::Shared> strip, int slot) : m_strip(std::move(strip)), m_slot(slot) {}

    QIconEngine* clone() const override { return new CSlotEngine(m_strip, m_slot); }
    QString key() const override { return QStringLiteral("zelvine-tool"); }
    bool isNull() override { return At(1).isNull(); }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return At(1).actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return At(1).availableSizes(mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return At(1).pixmap(size, 1, mode, state);
    }
    // size is in device pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // QIcon::pixmap takes logical pixels, so 48 device pixels at scale 2 are asked for as 24.
        return At(scale).pixmap(size / scale, scale, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        At(scale).paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon& At(qreal scale)
    {
        auto it = m_icons.find(scale);
        if (it == m_icons.end())
            it = m_icons.emplace(scale, SlotIcon(m_strip->At(scale))).first;
        return it->second;
    }
    QIcon SlotIcon(const QImage& strip) const
    {
        if (strip.isNull())
            return {};
        const qreal scale = strip.devicePixelRatio();
        // Both edges are rounded from the strip's start, so neighbours meet without gap or
        // overlap: at width 15 and scale 1.5, slot 0 spans 0 to 23 and slot 1 spans 23 to 45.
        const int left = qRound(m_slot * m_strip->slotWidth * scale);
        const int right = qRound((m_slot + 1) * m_strip->slotWidth * scale);
        QPixmap picture = QPixmap::fromImage(strip.copy(left, 0, right - left, strip.height()));
        picture.setDevicePixelRatio(scale);
        return QIcon(picture);
    }

    std::shared_ptr<CStrip::Shared> m_strip;
    int m_slot;
    std::map<qreal, QIcon> m_icons;
};

} // namespace

CStrip::CStrip(StripSource source, int slotWidth)
    : m_shared(std::make_shared<Shared>(Shared{source ? std::move(source) : [](qreal) { return QImage(); }, slotWidth, {}}))
{
}

// The QIcon owns the engine, whose shared pointer keeps the strips alive after this CStrip is
// gone.
QIcon CStrip::Icon(int slot) { return QIcon(new CSlotEngine(m_shared, slot)); }

} // namespace ToolIcons
