/*
 * Post queues jobs in a mutex-guarded deque and one worker thread takes them from the front. Jobs
 * run with the mutex released, so posting continues during a slow save. Flush and the destructor
 * block until the worker has drained it.
 */
#include "app/SaveQueue.h"

#include <algorithm>

CSaveQueue::CSaveQueue(QObject* parent) : QObject(parent), m_thread([this] { Run(); }) {}

CSaveQueue::~CSaveQueue()
{
    {
        std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void CSaveQueue::Post(int file, Job job)
{
    {
        std::lock_guard lock(m_mutex);
        // With files 1, 2 waiting, posting 1 leaves 2, 1; a job already running is untouched.
        std::erase_if(m_waiting, [file](const Entry& e) { return e.file == file; });
        m_waiting.push_back({file, std::move(job)});
    }
    m_wake.notify_one();
}

void CSaveQueue::Flush()
{
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_waiting.empty() && !m_busy; });
}

// What is waiting at the end is still saved.
void CSaveQueue::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        if (m_waiting.empty())
            return;
        Job job = std::move(m_waiting.front().job);
        m_waiting.pop_front();
        // Keeps Flush waiting while the deque is empty but this job still runs.
        m_busy = true;
        lock.unlock();
        const bool ok = job();
        emit Saved(ok);
        lock.lock();
        m_busy = false;
        if (m_waiting.empty())
            m_idle.notify_all();
    }
}
