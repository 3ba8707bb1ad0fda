#include "ArtGenerator.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

constexpr int kW = 71;
constexpr int kH = 96;

// How many classic pixels at each end of a row lie outside the card: the
// rounded corners of the hole mask.
int CornerWidth(int row)
{
    const int fromEdge = std::min(row, kH - 1 - row);
    switch (fromEdge) {
    case 0: return 4;
    case 1: return 2;
    case 2:
    case 3: return 1;
    default: return 0;
    }
}

// The card's area at a scale, row by row: a device row takes the corner of
// the classic row it lies in, its width scaled. At a whole scale every
// classic pixel becomes a scale x scale block.
struct CardShape {
    int width;
    int height;
    std::vector<int> corner; // pixels outside the card at each end of a row

    explicit CardShape(qreal scale) : width(qRound(kW * scale)), height(qRound(kH * scale))
    {
        corner.resize(static_cast<size_t>(height));
        for (int y = 0; y < height; ++y) {
            const int fromEdge = std::min(y, height - 1 - y);
            const int classicRow = static_cast<int>(std::floor(fromEdge / scale));
            corner[static_cast<size_t>(y)] = qRound(CornerWidth(classicRow) * scale);
        }
    }

    bool Inside(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return false;
        const int c = corner[static_cast<size_t>(y)];
        return x >= c && x < width - c;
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
