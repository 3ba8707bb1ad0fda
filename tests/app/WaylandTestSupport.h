#pragma once

#include "Weston.h"

#include <QSize>
#include <QString>

// The output every test here runs on, in logical pixels.
inline constexpr QSize kCompositorOutput(1024, 700);

// The compositor of this test program, nullptr when weston is unavailable.
const CWeston* TestCompositor();
// Why there is none.
const QString& WhyNoCompositor();
