#include "app/TurnTimer.h"

CTurnTimer::CTurnTimer(Hooks hooks, QObject* parent) : QObject(parent), m_hooks(std::move(hooks))
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5% early; the move must come strictly
    // after the pause.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CTurnTimer::Fire);
}

void CTurnTimer::Stop()
{
    m_stopped = true;
    m_timer.stop();
}

void CTurnTimer::Reschedule()
{
    m_waitingForInput = false;
    m_waitingForThought = false;
    if (m_stopped)
        return;
    const std::optional<uint32_t> due = m_hooks.msUntilDue();
    if (!due) {
        m_timer.stop();
        return;
    }
    MoveReady(); // the thought begins with the pause
    m_timer.start(static_cast<int>(*due));
}

bool CTurnTimer::MoveReady() const { return !m_hooks.moveReady || m_hooks.moveReady(); }

void CTurnTimer::ThoughtReady()
{
    if (m_waitingForThought)
        Reschedule();
}

void CTurnTimer::OnUserInput()
{
    if (m_waitingForInput)
        Reschedule();
}

void CTurnTimer::Fire()
{
    if (m_stopped)
        return;
    if (m_hooks.blocked()) {
        m_timer.start(kBlockedRetryMs);
        return;
    }
    if (!MoveReady()) {
        m_waitingForThought = true;
        return;
    }
    const bool more = m_hooks.step();
    // The step may have ended the program: nothing is asked of the game then.
    if (m_stopped)
        return;
    if (!more) {
        m_waitingForInput = m_hooks.msUntilDue().has_value();
        return;
    }
    Reschedule();
}
