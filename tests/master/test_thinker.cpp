// 達人 thinking on a thread of its own: the caller is never held up by a
// thought it did not wait for, the move it finds is the search's own, and
// only the newest view is thought about.

#include "players/master/Master.h"
#include "players/master/MasterThinker.h"

#include "tests/master/LevelsDeal.h"
#include "tests/support/GatedSearch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

class Thinker : public ::testing::Test, protected CLevelsDeal {
protected:
    CGameEvents events;
    std::atomic<int> ready{0};

    void SetUp() override
    {
        // The 名人 plays every seat through the game step; the thinker is
        // asked about the positions it reaches.
        MakeDoc(events, nullptr, 41, 1, {2, 2, 2, 2}, 1);
        StartDeal();
        Advance(6);
    }
    std::function<void()> CountReady()
    {
        return [this] { ++ready; };
    }
    bool WaitReady(const CMasterThinker& thinker)
    {
        for (int i = 0; i < 2000 && !thinker.IsReady(*doc); ++i)
            std::this_thread::sleep_for(5ms);
        return thinker.IsReady(*doc);
    }
};

CMove SearchHere(const CGameTable& table) { return ChooseMasterMove(SeeGame(table, table.CurSeat)); }

} // namespace

// Positions of every stage: the move thought about ahead is the one the
// search makes on the caller's thread, and it is thought about on another.
TEST_F(Thinker, TheMoveThoughtAheadIsTheSearchsOwn)
{
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> elsewhere = true;
    CMasterThinker thinker(CountReady(), [&](const CVisibleGame& view) {
        elsewhere = elsewhere && std::this_thread::get_id() != caller;
        return ChooseMasterMove(view);
    });
    for (int stage = 0; stage < 4 && app.bPlaying; ++stage) {
        thinker.Think(*doc);
        ASSERT_TRUE(WaitReady(thinker)) << "after move " << doc->MoveNo;
        EXPECT_EQ(thinker.ChooseMove(*doc), SearchHere(*doc)) << "after move " << doc->MoveNo;
        Advance(12);
    }
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(ready, 4);
}

// Think returns at once; until the thought is done the move is not ready,
// and once it is, the step takes it without thinking again.
TEST_F(Thinker, TheCallerIsFreeWhileItThinksAndTheMoveIsThoughtOnce)
{
    CGatedSearch search;
    CMasterThinker thinker(CountReady(), search.Decide());
    EXPECT_FALSE(thinker.Think(*doc));
    ASSERT_TRUE(search.Begun(1));
    EXPECT_FALSE(thinker.Think(*doc)); // the same view again: nothing new
    EXPECT_FALSE(thinker.IsReady(*doc));
    EXPECT_EQ(ready, 0);

    search.Open();
    ASSERT_TRUE(WaitReady(thinker));
    EXPECT_EQ(thinker.ChooseMove(*doc), SearchHere(*doc));
    EXPECT_TRUE(thinker.Think(*doc));
    EXPECT_EQ(search.Asked().size(), 1u);
    EXPECT_EQ(ready, 1);
}

// A step that cannot wait for the pause (a click for a hint, a signal's
// end) waits for the thought under way on its very view, rather than
// thinking twice.
TEST_F(Thinker, ChoosingWhileTheSameViewIsThoughtAboutWaitsForIt)
{
    CGatedSearch search;
    CMasterThinker thinker(CountReady(), search.Decide());
    thinker.Think(*doc);
    ASSERT_TRUE(search.Begun(1));
    std::future<CMove> chosen = std::async(std::launch::async, [&] { return thinker.ChooseMove(*doc); });
    EXPECT_EQ(chosen.wait_for(50ms), std::future_status::timeout);
    search.Open();
    EXPECT_EQ(chosen.get(), SearchHere(*doc));
    EXPECT_EQ(search.Asked().size(), 1u);
}

// Views that follow one another while a thought runs: the one under way is
// finished, only the newest of those waiting is thought about next, and
// the answer for an older view is not taken for the new one.
TEST_F(Thinker, OnlyTheNewestWaitingViewIsThoughtAbout)
{
    CGatedSearch search;
    CMasterThinker thinker(CountReady(), search.Decide());
    const unsigned first = doc->MoveNo;
    thinker.Think(*doc);
    ASSERT_TRUE(search.Begun(1));
    Advance(1);
    thinker.Think(*doc); // waits, and is replaced
    Advance(1);
    const unsigned newest = doc->MoveNo;
    thinker.Think(*doc);
    search.Open();
    ASSERT_TRUE(WaitReady(thinker));
    EXPECT_EQ(search.Asked(), (std::vector<unsigned>{first, newest}));
    EXPECT_EQ(thinker.ChooseMove(*doc), SearchHere(*doc));
}

// After Stop nothing more is thought about on the thread; a move asked for
// is then thought about by the caller.
TEST_F(Thinker, AfterStopTheCallerThinksForItself)
{
    std::atomic<int> onThread = 0;
    const std::thread::id caller = std::this_thread::get_id();
    CMasterThinker thinker(CountReady(), [&](const CVisibleGame& view) {
        onThread += std::this_thread::get_id() != caller ? 1 : 0;
        return ChooseMasterMove(view);
    });
    thinker.Stop();
    thinker.Think(*doc);
    EXPECT_FALSE(thinker.IsReady(*doc));
    EXPECT_EQ(thinker.ChooseMove(*doc), SearchHere(*doc));
    EXPECT_EQ(onThread, 0);
    EXPECT_EQ(ready, 0);
}
