#include "ArtGenerator.h"

#include <QColor>

namespace artgen {

namespace {

constexpr int kW = 71;
constexpr int kH = 96;

// How many pixels at each end of a row lie outside the card: the rounded
// corners of the hole mask.
int CornerWidth(int row)
{
    const int fromEdge = row < kH / 2 ? row : kH - 1 - row;
    switch (fromEdge) {
    case 0: return 4;
    case 1: return 2;
    case 2:
    case 3: return 1;
    default: return 0;
    }
}

// The shape mask's black border: the hole mask's corners grown by a pixel.
int BorderWidth(int row)
{
    const int fromEdge = row < kH / 2 ? row : kH - 1 - row;
    switch (fromEdge) {
    case 0: return kW;
    case 1: return 4;
    case 2:
    case 3: return 2;
    default: return 1;
    }
}

// Each mask pixel becomes a scale x scale block, so the outline stays one
// classic pixel wide at any scale.
template <class InsideFn>
QImage MaskImage(int scale, QRgb inside, QRgb outside, InsideFn isOutside)
{
    QImage image(kW * scale, kH * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int row = y / scale;
        for (int x = 0; x < image.width(); ++x) {
            const int col = x / scale;
            line[x] = isOutside(row, col) ? outside : inside;
        }
    }
    return image;
}

bool InEnds(int col, int width) { return col < width || col >= kW - width; }

} // namespace

QImage HoleMask(int scale)
{
    return MaskImage(scale, qRgb(0, 0, 0), qRgb(255, 255, 255),
                     [](int row, int col) { return InEnds(col, CornerWidth(row)); });
}

QImage ShapeMask(int scale)
{
    return MaskImage(scale, qRgb(255, 255, 255), qRgb(0, 0, 0),
                     [](int row, int col) { return InEnds(col, BorderWidth(row)); });
}

} // namespace artgen
