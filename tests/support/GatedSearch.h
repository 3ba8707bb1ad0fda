#pragma once

#include "players/master/Master.h"
#include "players/master/MasterThinker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// 達人's search held at a gate until the test opens it, telling which views
// it was asked about. A gate left shut opens by itself after a while, so a
// caller wrongly made to wait on it fails its test instead of hanging.
class CGatedSearch {
public:
    CMasterThinker::Decide Decide()
    {
        return [this](const CVisibleGame& view) {
            {
                std::unique_lock lock(m_mutex);
                m_asked.push_back(view.MoveNo);
                m_changed.notify_all();
                m_changed.wait_for(lock, kLongestShut, [this] { return m_open; });
            }
            return ChooseMasterMove(view);
        };
    }
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    // Waits until `count` decisions have begun.
    bool Begun(size_t count, std::chrono::milliseconds within = std::chrono::seconds(10))
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, within, [&] { return m_asked.size() >= count; });
    }
    // The move numbers of the views asked about, in order.
    std::vector<unsigned> Asked()
    {
        std::lock_guard lock(m_mutex);
        return m_asked;
    }

    static constexpr std::chrono::seconds kLongestShut{20};

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    std::vector<unsigned> m_asked;
};
