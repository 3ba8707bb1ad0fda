#pragma once

#include "engine/Clock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

// The system tick: a monotonic millisecond count, truncated to 32 bits.
class CMonotonicClock : public CClock {
public:
    CMonotonicClock() { m_timer.start(); }
    // The moment of start() on the monotonic clock, plus the time since.
    uint32_t TickCount() override
    {
        return static_cast<uint32_t>(m_timer.msecsSinceReference() + m_timer.elapsed());
    }

private:
    QElapsedTimer m_timer;
};

// Runs the turn driver on the event loop without polling: a single-shot
// timer is armed for the moment the computer's pause is over. When it fires
// while a step runs or a modal window is open it moves nothing and looks
// again once the window has closed (Reschedule) or after a short while.
class CTurnTimer : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Milliseconds until the driver is due; none while no deal is played.
        std::function<std::optional<uint32_t>()> msUntilDue;
        // A step is running or a modal window is open: no move may start.
        std::function<bool()> blocked;
        // One turn-driver pass; false when it wants no more passes until the
        // user does something (the hint on the human's turn is shown).
        std::function<bool()> step;
        // Whether the seat to move has its move, or the human's hint, made;
        // asking begins the thought when it has not. A seat that thinks on
        // a thread of its own thinks while the pause runs; a timer that
        // finds the move not made when the pause is over waits for
        // ThoughtReady. None: every move is made when it is played.
        std::function<bool()> moveReady;
    };

    explicit CTurnTimer(Hooks hooks, QObject* parent = nullptr);

    // Arms the timer for the end of the current pause, or stops it when no
    // deal is being played. Call after anything that may start a pause.
    void Reschedule();
    // For good: the program is ending.
    void Stop();
    // User input: on the human's turn it starts the next pause.
    void OnUserInput();
    // A move asked for by moveReady is made: a pause already over plays it.
    void ThoughtReady();
    bool IsArmed() const { return m_timer.isActive(); }
    int RemainingMs() const { return m_timer.remainingTime(); }
    bool IsWaitingForInput() const { return m_waitingForInput; }

    // How long a blocked timer waits before looking again, should no window
    // report that it closed.
    static constexpr int kBlockedRetryMs = 250;

private:
    void Fire();
    bool MoveReady() const;

    Hooks m_hooks;
    QTimer m_timer;
    bool m_waitingForInput = false;
    bool m_waitingForThought = false;
    bool m_stopped = false;
};
