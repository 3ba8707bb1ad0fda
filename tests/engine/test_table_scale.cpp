#include "table/TableLayout.h"

#include <gtest/gtest.h>

// The table grows with the window only as far as the room the layout needs
// still fits, in eighths: the default window and anything smaller keep
// scale 1. Client sizes as a desktop with a window manager leaves them.
struct ScaleCase {
    const char* window;
    CSize client;
    double scale;
};

TEST(TableScale, LargestEighthAtWhichTheRoomStillFits)
{
    const ScaleCase cases[] = {
        {"default", {952, 624}, 1},
        {"minimum", {634, 384}, 1},
        {"default, one pixel short", {951, 623}, 1},
        {"just one step up", {1071, 702}, 1.125},
        {"one pixel short of it", {1070, 702}, 1},
        {"1280 x 1024 maximised", {1280, 934}, 1.25},
        {"1920 x 1080 maximised", {1920, 990}, 1.5},
        {"1920 x 1080 full screen", {1920, 1080}, 1.625},
        {"2560 x 1440 maximised", {2560, 1350}, 2.125},
        {"3840 x 2160 maximised", {3840, 2070}, 3.25},
        {"3840 x 2160 at screen scale 2", {1920, 1035}, 1.625},
        {"very wide", {3840, 700}, 1.0},
        {"very tall", {900, 2000}, 1.0},
        {"tall and wide enough", {1904, 4000}, 2.0},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(TableLayout::TableScale(c.client), c.scale) << c.window;
}
