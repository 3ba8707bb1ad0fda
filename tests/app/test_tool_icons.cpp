// The toolbar's pictures are the strip's slots at the scale a paint asks
// for, read only when that scale is first asked for.
#include "app/ToolIcons.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Three slots of 16 x 15 logical pixels, each of its own colour, and a
// line of scale-dependent shade along the top so that scales differ.
QImage Strip(qreal scale)
{
    QImage strip(qRound(48 * scale), qRound(15 * scale), QImage::Format_ARGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    QPainter p(&strip);
    for (int slot = 0; slot < 3; ++slot)
        p.fillRect(qRound(slot * 16 * scale), 0, qRound(16 * scale), strip.height(), colours[slot]);
    p.fillRect(0, 0, strip.width(), 1, QColor(qRound(100 * scale), 0, 0));
    p.end();
    strip.setDevicePixelRatio(scale);
    return strip;
}

struct ToolIconsTest : ::testing::Test {
    std::vector<qreal> asked;
    ToolIcons::CStrip strip{[this](qreal scale) {
                                asked.push_back(scale);
                                return Strip(scale);
                            },
                            16};
};

TEST_F(ToolIconsTest, SlotAtTheScaleAskedForReadOnce)
{
    const QIcon icon = strip.Icon(1);
    EXPECT_TRUE(asked.empty());
    const QImage atTwo = icon.pixmap(QSize(16, 15), 2).toImage();
    EXPECT_EQ(atTwo.size(), QSize(32, 30));
    EXPECT_EQ(atTwo.devicePixelRatio(), 2);
    EXPECT_EQ(atTwo.convertToFormat(QImage::Format_ARGB32), Strip(2).copy(32, 0, 32, 30));
    const QImage atOne = icon.pixmap(QSize(16, 15), 1).toImage();
    EXPECT_EQ(atOne.convertToFormat(QImage::Format_ARGB32), Strip(1).copy(16, 0, 16, 15));
    strip.Icon(2).pixmap(QSize(16, 15), 2);
    icon.pixmap(QSize(16, 15), 2);
    std::vector<qreal> once = asked;
    std::sort(once.begin(), once.end());
    EXPECT_EQ(once, (std::vector<qreal>{1, 2}));
}

TEST_F(ToolIconsTest, DisabledLookIsGeneratedFromTheSlot)
{
    const QIcon icon = strip.Icon(0);
    const QImage normal = icon.pixmap(QSize(16, 15), 1, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 15), 1, QIcon::Disabled).toImage();
    EXPECT_EQ(disabled.size(), normal.size());
    EXPECT_NE(disabled.convertToFormat(QImage::Format_ARGB32), normal.convertToFormat(QImage::Format_ARGB32));
}

TEST(ToolIcons, NoStripGivesNullIcons)
{
    ToolIcons::CStrip none({}, 16);
    EXPECT_TRUE(none.Icon(0).isNull());
    ToolIcons::CStrip empty([](qreal) { return QImage(); }, 16);
    EXPECT_TRUE(empty.Icon(0).isNull());
}

} // namespace
