/*
 * Paces play from idle calls: OnIdle takes one game step once the pause since LastMoveTick has run
 * out, and MsUntilDue works out the same deadline without changing that tick.
 */
#include "engine/TurnDriver.h"

#include "engine/ZelDoc.h"

bool CTurnDriver::OnIdle()
{
    CAppState& app = m_doc.App();
    const CPlayer& seat = m_doc.Seat(m_doc.CurSeat);
    // bPlaying is tested first, as TimeElapsed restarts the pause when it fires.
    if (app.bPlaying && TimeElapsed(app.LastMoveTick, PauseLimit())) {
        const bool humanTurn = !seat.bComputer;
        m_doc.PlayCard(nullptr, 1);
        // The hint is shown; nothing more until the user does something.
        if (humanTurn)
            return false;
    }
    return app.bPlaying != 0;
}

bool CTurnDriver::TimeElapsed(uint32_t& tick, uint32_t limit)
{
    const uint32_t now = m_clock.TickCount();
    if (tick > now)
        tick = 0;
    if (now - tick <= limit)
        return false;
    tick = m_clock.TickCount();
    return true;
}

std::optional<uint32_t> CTurnDriver::MsUntilDue()
{
    const CAppState& app = m_doc.App();
    if (!app.bPlaying)
        return std::nullopt;
    const uint32_t now = m_clock.TickCount();
    // Worked out on a copy, so asking leaves the pause as it was.
    const uint32_t tick = app.LastMoveTick > now ? 0 : app.LastMoveTick;
    const uint32_t elapsed = now - tick;
    // With ThinkingTime 5 the limit is 1000: 400 ms elapsed gives 601, 1000 gives 1.
    const uint32_t limit = PauseLimit();
    // TimeElapsed fires once strictly more than the limit has passed.
    return elapsed > limit ? 0 : limit - elapsed + 1;
}

uint32_t CTurnDriver::PauseLimit() const
{
    return static_cast<uint32_t>(m_doc.App().Opt.ThinkingTime) * kMsPerThinkingUnit;
}

void CTurnDriver::ToggleAutoStart()
{
    int& autoStart = m_doc.App().Opt.bAutoStart;
    autoStart = autoStart ? 0 : 1;
}
