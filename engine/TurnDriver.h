#pragma once

#include "engine/Clock.h"

#include <cstdint>
#include <optional>

class CZelDoc;

// Lets computer seats move after the thinking time and shows the advisor's
// hint on the human's turn. It keeps no state of its own: the pause is
// measured from the application's LastMoveTick.
class CTurnDriver {
public:
    CTurnDriver(CZelDoc& doc, CClock& clock) : m_doc(doc), m_clock(clock) {}

    // The engine's part of idle time, to run once the platform's own idle
    // work wants no more. Returns whether it wants to be called again.
    bool OnIdle();

    // Whether more than limit ms have passed since tick; when they have,
    // tick becomes now. A tick ahead of the clock (the 32-bit count has
    // wrapped) counts from 0.
    bool TimeElapsed(uint32_t& tick, uint32_t limit);

    // Milliseconds until OnIdle would next move or hint: 0 when it is due
    // now, none while no deal is in play.
    std::optional<uint32_t> MsUntilDue();

    // The pause before a move: ThinkingTime units of 200 ms.
    uint32_t PauseLimit() const;
    static constexpr uint32_t kMsPerThinkingUnit = 200;

    void ToggleAutoStart();

private:
    CZelDoc& m_doc;
    CClock& m_clock;
};
