#pragma once

#include <cstdint>

// The system's window background colour (the client-area background, white
// by default) as 0x00BBGGRR; white when no GUI application exists yet.
uint32_t SystemWindowColor();
