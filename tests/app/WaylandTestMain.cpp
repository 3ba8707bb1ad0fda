// Main of the tests that need a real Wayland compositor: weston of their
// own, at the scale given with --scale=N (1 without), and Qt on its Wayland
// platform. Without weston installed every test skips; weston installed but
// not starting is a failure.
#include "WaylandTestSupport.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {
const CWeston* g_weston = nullptr;
QString g_unavailable;

int ScaleArgument(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--scale=", 8) == 0)
            return std::atoi(argv[i] + 8);
    return 1;
}
} // namespace

const CWeston* TestCompositor() { return g_weston; }
const QString& WhyNoCompositor() { return g_unavailable; }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CWeston weston;
    g_unavailable = CWeston::WhyUnavailable();
    const bool run = !::testing::GTEST_FLAG(list_tests) && g_unavailable.isEmpty();
    if (run) {
        if (!weston.Start(kCompositorOutput, ScaleArgument(argc, argv))) {
            std::fprintf(stderr, "weston did not start:\n%s\n", qPrintable(weston.Log()));
            return 1;
        }
        qputenv("XDG_RUNTIME_DIR", weston.RuntimeDir().toLocal8Bit());
        qputenv("WAYLAND_DISPLAY", weston.SocketName().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "wayland");
        qunsetenv("QT_SCALE_FACTOR");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The application goes before the compositor it is connected to.
    QApplication app(argc, argv);
    g_weston = run ? &weston : nullptr;
    return RUN_ALL_TESTS();
}
