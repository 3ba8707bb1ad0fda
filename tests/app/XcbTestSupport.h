#pragma once

#include "VirtualDisplay.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <QRect>

#include <functional>
#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.width() << " x " << r.height() << " at " << r.left() << ", " << r.top();
}
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

// The small screen every test here runs on.
inline constexpr QSize kTestScreen(1024, 600);

// The display of this test program, nullptr when there is no X server.
const CVirtualDisplay* TestDisplay();
// Whether openbox manages that display.
bool TestHasWindowManager();

// Runs the event loop until cond holds; false after ms without.
inline bool WaitUntil(const std::function<bool()>& cond, int ms = 20000)
{
    QElapsedTimer waited;
    waited.start();
    while (!cond()) {
        if (waited.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

#define SKIP_WITHOUT_X_SERVER()                                                                                        \
    do {                                                                                                               \
        if (!TestDisplay())                                                                                            \
            GTEST_SKIP() << "Xvfb is not installed";                                                                   \
    } while (false)
