/*
 * Shares numbered tasks between the worker threads and the caller of Run. One mutex guards the
 * counters and is released while a task runs. Run publishes the task, raises the round number to
 * wake the workers, takes tasks itself and waits for the last to finish before dropping its
 * pointer.
 */
#include "players/master/WorkerPool.h"

CWorkerPool::CWorkerPool(int threads)
{
    // Starts at 1 because the thread calling Run is the first of the count.
    for (int i = 1; i < threads; ++i)
        m_workers.emplace_back([this] { Work(); });
}

CWorkerPool::~CWorkerPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_workers)
        t.join();
}

bool CWorkerPool::TakeTask(int& index)
{
    if (!m_task || m_next >= m_tasks)
        return false;
    index = m_next++;
    ++m_running;
    return true;
}

void CWorkerPool::Run(int tasks, const std::function<void(int)>& task)
{
    std::unique_lock lock(m_mutex);
    m_task = &task;
    m_tasks = tasks;
    m_next = 0;
    ++m_round;
    m_wake.notify_all();
    for (int index = 0; TakeTask(index);) {
        lock.unlock();
        task(index);
        lock.lock();
        --m_running;
    }
    m_done.wait(lock, [this] { return m_running == 0; });
    m_task = nullptr;
}

void CWorkerPool::Work()
{
    std::unique_lock lock(m_mutex);
    unsigned seen = m_round;
    for (;;) {
        // Comparing rounds sends a spurious wake back to sleep.
        m_wake.wait(lock, [&] { return m_stop || m_round != seen; });
        if (m_stop)
            return;
        seen = m_round;
        for (int index = 0; TakeTask(index);) {
            const std::function<void(int)>& task = *m_task;
            lock.unlock();
            task(index);
            lock.lock();
            if (--m_running == 0 && m_next >= m_tasks)
                m_done.notify_all();
        }
    }
}
