#include "app/TurnTimer.h"

#include "engine/AppState.h"

CTurnTimer::CTurnTimer(CAppState& app, CClock& clock, Hooks hooks, QObject* parent)
    : QObject(parent), m_app(app), m_clock(clock), m_hooks(std::move(hooks))
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the move must come strictly
    // after the pause.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CTurnTimer::Fire);
}

// Mirrors the driver's elapsed-time test: a tick ahead of the clock (the
// counter wrapped) counts from 0, and the pause is over once more than
// ThinkingTime x 200 ms have passed.
int CTurnTimer::RemainingPause()
{
    const uint32_t now = m_clock.TickCount();
    const uint32_t tick = m_app.LastMoveTick > now ? 0 : m_app.LastMoveTick;
    const int64_t limit = int64_t{m_app.Opt.ThinkingTime} * 200;
    const int64_t left = limit + 1 - int64_t{now - tick};
    return left > 0 ? static_cast<int>(left) : 0;
}

void CTurnTimer::Reschedule()
{
    m_waitingForInput = false;
    if (!m_app.bPlaying) {
        m_timer.stop();
        return;
    }
    m_timer.start(RemainingPause());
}

void CTurnTimer::OnUserInput()
{
    if (m_waitingForInput)
        Reschedule();
}

void CTurnTimer::Fire()
{
    if (!m_app.bPlaying)
        return;
    if (m_hooks.blocked()) {
        m_timer.start(kBlockedRetryMs);
        return;
    }
    if (RemainingPause() > 0) {
        Reschedule();
        return;
    }
    if (!m_hooks.step()) {
        m_waitingForInput = true;
        return;
    }
    Reschedule();
}
