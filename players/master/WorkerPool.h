#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads kept for the whole run, so that a decision of a few milliseconds
// does not pay for starting threads. Run gives each task number once to
// some thread, the caller's included, and returns when all are done.
class CWorkerPool {
public:
    explicit CWorkerPool(int threads);
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    int Threads() const { return static_cast<int>(m_workers.size()) + 1; }
    void Run(int tasks, const std::function<void(int)>& task);

private:
    void Work();
    bool TakeTask(int& index);

    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int)>* m_task = nullptr;
    int m_tasks = 0;
    int m_next = 0;
    int m_running = 0;
    unsigned m_round = 0;
    bool m_stop = false;
};
