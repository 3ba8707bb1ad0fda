#pragma once

#include <cstdint>

// The game's one pseudo-random generator, shared by the shuffle and the
// random choice of a seat: state = state * 214013 + 2531011 (mod 2^32),
// each draw giving bits 16 to 30 of the new state (0 to 32767).
class CRandom {
public:
    void Seed(uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFFu);
    }
    uint32_t State() const { return m_state; }

private:
    uint32_t m_state = 0;
};
