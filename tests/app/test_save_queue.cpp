// Saves run one after the other off the caller's thread; a save still
// waiting is replaced by a newer one of the same file.
#include "app/SaveQueue.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

TEST(SaveQueue, KeepsOrderDropsStaleSavesAndFlushes)
{
    std::mutex mutex;
    std::vector<std::string> done;
    std::atomic<bool> release{false};
    const auto record = [&](std::string what) {
        std::lock_guard lock(mutex);
        done.push_back(std::move(what));
    };
    CSaveQueue queue;
    int savedOk = 0;
    int savedFailed = 0;
    QObject::connect(&queue, &CSaveQueue::Saved, [&](bool ok) { ++(ok ? savedOk : savedFailed); });
    // The first save holds the thread so the next ones wait behind it.
    queue.Post(0, [&] {
        while (!release)
            std::this_thread::yield();
        record("match 1");
        return true;
    });
    QTest::qWait(20);
    queue.Post(0, [&] { return record("match 2"), true; });
    queue.Post(1, [&] { return record("record 1"), false; });
    queue.Post(0, [&] { return record("match 3"), true; });
    release = true;
    queue.Flush();
    EXPECT_EQ(done, (std::vector<std::string>{"match 1", "record 1", "match 3"}));
    // The outcome reaches the owner's thread through its event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return savedOk + savedFailed == 3; }, 2000));
    EXPECT_EQ(savedOk, 2);
    EXPECT_EQ(savedFailed, 1);
}

TEST(SaveQueue, SavesWhatIsWaitingBeforeItGoes)
{
    std::atomic<int> saves{0};
    {
        CSaveQueue queue;
        for (int file = 0; file < 3; ++file)
            queue.Post(file, [&] { return ++saves, true; });
    }
    EXPECT_EQ(saves, 3);
}
