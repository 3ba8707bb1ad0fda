// Main of the tests that need a real X display: a virtual server of their
// own, with openbox managing it when given --window-manager, and Qt on the
// xcb platform. Without the server installed every test skips.
#include "XcbTestSupport.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
CVirtualDisplay* g_display = nullptr;
bool g_windowManager = false;
} // namespace

const CVirtualDisplay* TestDisplay() { return g_display; }
bool TestHasWindowManager() { return g_windowManager; }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    CVirtualDisplay display;
    const bool wantManager = std::find_if(argv + 1, argv + argc, [](const char* arg) {
                                 return std::strcmp(arg, "--window-manager") == 0;
                             }) != argv + argc;
    const bool run = !::testing::GTEST_FLAG(list_tests) && CVirtualDisplay::ServerInstalled();
    if (run) {
        if (!display.Start(kTestScreen)) {
            std::fprintf(stderr, "the virtual X server did not start\n");
            return 1;
        }
        if (wantManager && !display.StartWindowManager()) {
            std::fprintf(stderr, "openbox did not start on %s\n", qPrintable(display.Name()));
            return 1;
        }
        qputenv("DISPLAY", display.Name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The application goes before the server it is connected to.
    QApplication app(argc, argv);
    g_display = run ? &display : nullptr;
    g_windowManager = run && wantManager;
    return RUN_ALL_TESTS();
}
