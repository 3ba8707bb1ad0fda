#include <QApplication>

#include <gtest/gtest.h>

// Widgets need one application object for the whole run. The tests need no
// display: without a platform chosen they use the offscreen one.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
