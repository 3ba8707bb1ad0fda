#pragma once

#include "engine/GameUi.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

struct CAppState;

// The system tick: a monotonic millisecond count, truncated to 32 bits.
class CMonotonicClock : public CClock {
public:
    CMonotonicClock() { m_timer.start(); }
    uint32_t TickCount() override { return static_cast<uint32_t>(m_timer.msecsSinceReference()); }

private:
    QElapsedTimer m_timer;
};

// Runs the turn driver on the event loop without polling: a single-shot
// timer is armed for the moment the computer's pause is over. When it fires
// while a step runs or a modal window is open, it does nothing and is armed
// again once the window has closed (or the step has ended and called
// Reschedule).
class CTurnTimer : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // A step is running or a modal window is open: no move may start.
        std::function<bool()> blocked;
        // One turn-driver pass; returns false when the driver wants no more
        // passes until the user does something (the human's turn).
        std::function<bool()> step;
    };

    CTurnTimer(CAppState& app, CClock& clock, Hooks hooks, QObject* parent = nullptr);

    // Arms the timer for the end of the current pause, or stops it when no
    // deal is being played. Call after anything that may start a pause.
    void Reschedule();
    // User input: on the human's turn it starts the next pause.
    void OnUserInput();
    // Milliseconds until the pause since LastMoveTick is over, 0 once over.
    int RemainingPause();
    bool IsArmed() const { return m_timer.isActive(); }
    bool IsWaitingForInput() const { return m_waitingForInput; }

    // How long a blocked timer waits before looking again, should no window
    // report that it closed.
    static constexpr int kBlockedRetryMs = 250;

private:
    void Fire();

    CAppState& m_app;
    CClock& m_clock;
    Hooks m_hooks;
    QTimer m_timer;
    bool m_waitingForInput = false;
};
