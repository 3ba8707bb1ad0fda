#pragma once

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// Saves files one after the other on a thread of its own, so that a slow
// disk never holds up the table. A save still waiting when a newer one of
// the same file comes is dropped: only the newest state of a file matters.
class CSaveQueue : public QObject {
    Q_OBJECT
public:
    // A save: true when the file holds what it should.
    using Job = std::function<bool()>;

    explicit CSaveQueue(QObject* parent = nullptr);
    // Every save posted is done first.
    ~CSaveQueue() override;
    CSaveQueue(const CSaveQueue&) = delete;
    CSaveQueue& operator=(const CSaveQueue&) = delete;

    // file: which file the job writes (or removes); jobs of different files
    // still run in the order posted.
    void Post(int file, Job job);
    // Returns once every save posted so far has been done.
    void Flush();

signals:
    // After each save, on the thread of the queue's owner (a queued signal).
    void Saved(bool ok);

private:
    struct Entry {
        int file;
        Job job;
    };
    void Run();

    std::mutex m_mutex;
    std::condition_variable m_wake; // a job was posted, or the queue ends
    std::condition_variable m_idle; // the queue has run dry
    std::deque<Entry> m_waiting;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread; // last: it starts once the rest is in place
};
