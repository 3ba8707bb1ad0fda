#include "ArtGenerator.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr int kW = 71;
constexpr int kH = 96;

// The card's corners are quarter circles of this radius, in logical
// pixels: at scale 1 exactly the classic corners (4, 2, 1, 1 pixels cut
// from the first rows), finer at every larger scale.
constexpr double kCornerRadius = 6.0;

// The card's area at a scale: a pixel lies outside when its centre lies
// outside a corner's circle.
struct CardShape {
    int width;
    int height;
    double radius;

    explicit CardShape(qreal scale)
        : width(qRound(kW * scale)), height(qRound(kH * scale)), radius(kCornerRadius * scale)
    {
    }

    // How far a pixel's centre lies inside the corner's square, 0 when
    // it is not in a corner square at all.
    double IntoCorner(int pos, int extent) const
    {
        const double centre = pos + 0.5;
        return std::max({0.0, radius - centre, centre - (extent - radius)});
    }

    bool Inside(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        const double dx = IntoCorner(x, width), dy = IntoCorner(y, height);
        return dx == 0 || dy == 0 || dx * dx + dy * dy <= radius * radius;
    }
};

// The outline is one classic pixel wide, in whole device pixels.
int OutlineWidth(qreal scale) { return std::max(1, qRound(scale)); }

template <class IsWhiteFn>
QImage MaskImage(const CardShape& shape, IsWhiteFn isWhite)
{
    QImage image(shape.width, shape.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = isWhite(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return image;
}

} // namespace

// White outside the card's rounded corners, black over the card.
QImage HoleMask(qreal scale)
{
    const CardShape shape(scale);
    return MaskImage(shape, [&](int x, int y) { return !shape.Inside(x, y); });
}

// The hole mask's black area shrunk by the outline width in each of the
// four directions, in white: what is black in both masks is the outline.
QImage ShapeMask(qreal scale)
{
    const CardShape shape(scale);
    const int t = OutlineWidth(scale);
    return MaskImage(shape, [&](int x, int y) {
        for (int d = 0; d <= t; ++d)
            if (!shape.Inside(x - d, y) || !shape.Inside(x + d, y) || !shape.Inside(x, y - d) ||
                !shape.Inside(x, y + d))
                return false;
        return true;
    });
}

} // namespace artgen
