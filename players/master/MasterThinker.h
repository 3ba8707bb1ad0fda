#pragma once

#include "engine/SearchLevel.h"
#include "players/master/VisibleGame.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// 達人 thinking on a thread of its own, so that the window goes on answering
// and painting while it does. Whoever drives the turns asks it to think as
// soon as a seat at skill 3 is to move (Think), waits for the pause and for
// IsReady, and then plays: the step's ChooseMove finds the move made. The
// thread is given a copy of the mover's fair view and nothing else, and the
// master's choice depends on that view alone, so the move is the one the
// search would have made on the caller's thread.
class CMasterThinker final : public CSearchLevel {
public:
    using Decide = std::function<CMove(const CVisibleGame&)>;

    // ready is called on the thinking thread each time a move is made.
    // decide is the master's own search unless a test stands in for it.
    explicit CMasterThinker(std::function<void()> ready, Decide decide = {});
    ~CMasterThinker();
    CMasterThinker(const CMasterThinker&) = delete;
    CMasterThinker& operator=(const CMasterThinker&) = delete;

    // Starts on the move of the seat at table.CurSeat, unless that very view
    // is already being thought about or answered. A newer view takes the
    // place of one not yet begun; one begun is finished and then dropped.
    // Returns whether the move for that view is made.
    bool Think(const CGameTable& table);
    // Whether the move for the seat to move is made.
    bool IsReady(const CGameTable& table) const;
    // The move made for this view; while it is being thought about, waits
    // for it; else it is thought about here and now.
    CMove ChooseMove(const CGameTable& table) const override;
    // Finishes the thought under way and ends the thread; Think does
    // nothing after.
    void Stop();

private:
    void Run();

    std::function<void()> m_ready;
    Decide m_decide;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::optional<CVisibleGame> m_asked;    // waiting to be begun
    std::optional<CVisibleGame> m_thinking; // begun
    std::optional<CVisibleGame> m_answered;
    CMove m_answer;
    bool m_stop = false;
    std::thread m_thread; // from the first thought on
};
