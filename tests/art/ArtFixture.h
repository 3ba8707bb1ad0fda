#pragma once

#include "cards/Card.h"
#include "table/PaintResources.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

// A table surface and the painting resources, with helpers to read pixels
// as 0xRRGGBB.
struct ArtFixture : ::testing::Test {
    static constexpr uint32_t kFelt = 0x00207810; // RGB (16, 120, 32)
    CPaintResources res{0, kFelt};
    QImage surface{320, 240, QImage::Format_RGB32};

    ArtFixture() { surface.fill(res.TableColor()); }

    uint32_t Px(int x, int y) const { return surface.pixel(x, y) & 0xFFFFFF; }
    static uint32_t Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
    uint32_t Felt() const { return res.TableColor().rgb() & 0xFFFFFF; }
    // Black in the hole mask: the card's own area, outline included.
    bool InCard(int cx, int cy) const { return Px(res.HoleMask(), cx, cy) == 0; }

    static void Fill(QImage& image, uint32_t rgb) { image.fill(QColor::fromRgb(rgb)); }
};
