/*
 * Decides moves on a thread of its own, one view at a time, and keeps the latest answer. A view
 * passes from m_asked through m_thinking to m_answered under m_mutex. m_changed wakes both the
 * thread waiting for work and callers waiting for an answer, hence notify_all.
 */
#include "players/master/MasterThinker.h"

#include "players/master/Master.h"

CMasterThinker::CMasterThinker(std::function<void()> ready, Decide decide)
    : m_ready(std::move(ready)),
      m_decide(decide ? std::move(decide) : Decide([](const CVisibleGame& view) { return ChooseMasterMove(view); }))
{
}

CMasterThinker::~CMasterThinker() { Stop(); }

// May be called again, as the destructor does: a joined thread is no longer joinable.
void CMasterThinker::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_asked.reset();
    }
    m_changed.notify_all();
    // Think starts the thread under the lock, and none after m_stop.
    if (m_thread.joinable())
        m_thread.join();
}

bool CMasterThinker::Think(const CGameTable& table)
{
    CVisibleGame view = SeeGame(table, table.CurSeat);
    {
        std::lock_guard lock(m_mutex);
        if (view == m_answered)
            return true;
        if (m_stop || view == m_thinking || view == m_asked)
            return false;
        m_asked = std::move(view);
        // A table without 達人 never needs the thread, so the start does
        // without it.
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_changed.notify_all();
    return false;
}

bool CMasterThinker::IsReady(const CGameTable& table) const
{
    const CVisibleGame view = SeeGame(table, table.CurSeat);
    std::lock_guard lock(m_mutex);
    return view == m_answered;
}

CMove CMasterThinker::ChooseMove(const CGameTable& table) const
{
    const CVisibleGame view = SeeGame(table, table.CurSeat);
    {
        std::unique_lock lock(m_mutex);
        // A waiting view that is replaced or cleared by Stop also ends the wait, and is then
        // decided on this thread.
        m_changed.wait(lock, [&] { return view == m_answered || (view != m_thinking && view != m_asked); });
        if (view == m_answered)
            return m_answer;
    }
    return m_decide(view);
}

void CMasterThinker::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stop || m_asked; });
        if (m_stop)
            return;
        m_thinking = std::move(m_asked);
        // A moved-from optional still holds a value, so without the reset the same request would
        // seem to be waiting again.
        m_asked.reset();
        lock.unlock();
        // Decided unlocked, so Think and IsReady are not held up meanwhile.
        const CMove move = m_decide(*m_thinking);
        lock.lock();
        m_answered = std::move(m_thinking);
        m_thinking.reset();
        m_answer = move;
        lock.unlock();
        m_changed.notify_all();
        // Called without the lock, so ready may itself call IsReady.
        if (m_ready)
            m_ready();
        lock.lock();
    }
}
