/*
 * Packs the active palette's Base colour with red in the low byte, so pure red comes out as
 * 0x000000FF.
 */
#include "app/SystemColors.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

uint32_t SystemWindowColor()
{
    if (qGuiApp == nullptr)
        return 0x00FFFFFF;
    const QColor c = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}
