/*
 * Checks SystemWindowColor() without an application and then against a palette of known colours.
 */
#include "app/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

TEST(SystemColors, WindowColourIsThePaletteBaseAsBlueGreenRed)
{
    EXPECT_EQ(SystemWindowColor(), 0x00FFFFFFu) << "white before the GUI application exists";

    int argc = 1;
    char name[] = "test_system_colors";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
    // Unlike Base, so that reading the wrong role fails.
    palette.setColor(QPalette::Window, QColor(0x99, 0x99, 0x99));
    QGuiApplication::setPalette(palette);
    // Red 0x12 ends up in the lowest byte, blue 0x56 in the third.
    EXPECT_EQ(SystemWindowColor(), 0x00563412u);
}
