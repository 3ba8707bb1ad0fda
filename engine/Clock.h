#pragma once

#include <cstdint>

// The system's millisecond tick count (wraps after 2^32 ms).
class CClock {
public:
    virtual ~CClock() = default;
    virtual uint32_t TickCount() = 0;
};
