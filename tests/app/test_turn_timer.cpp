// The turn timer asks nothing more of the game once a step it ran has
// ended the program: the document may be gone by then.
#include "app/TurnTimer.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(TurnTimer, AStepThatEndsTheProgramIsTheLastThingItAsks)
{
    bool ended = false;
    int askedAfterTheEnd = 0;
    int steps = 0;
    CTurnTimer* timer = nullptr;
    CTurnTimer turns(CTurnTimer::Hooks{
        [&]() -> std::optional<uint32_t> {
            askedAfterTheEnd += ended ? 1 : 0;
            return 0;
        },
        [] { return false; },
        [&] {
            ++steps;
            ended = true;
            timer->Stop();
            return false; // the deal it finished is no longer in play
        },
        {},
    });
    timer = &turns;
    turns.Reschedule();
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps > 0; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(askedAfterTheEnd, 0);
    EXPECT_FALSE(turns.IsArmed());
}

// A move thought about on another thread: the thought is asked for as the
// pause begins; a pause over before the move is made waits, without
// looking again and again, and plays the move the moment it is made.
TEST(TurnTimer, APauseOverBeforeTheMoveIsMadeWaitsForItsThought)
{
    bool made = false;
    int asked = 0;
    int steps = 0;
    CTurnTimer turns(CTurnTimer::Hooks{
        [&]() -> std::optional<uint32_t> { return steps == 0 ? std::optional<uint32_t>(0) : std::nullopt; },
        [] { return false; },
        [&] {
            ++steps;
            return true;
        },
        [&] {
            ++asked;
            return made;
        },
    });
    turns.Reschedule();
    EXPECT_EQ(asked, 1);
    QTest::qWait(60);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(asked, 2); // once more when the pause was over, then no more
    EXPECT_FALSE(turns.IsArmed());

    made = true;
    turns.ThoughtReady();
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps > 0; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(steps, 1);
}

// A thought made while the pause still runs does not hurry the move.
TEST(TurnTimer, AThoughtMadeDuringThePauseLeavesThePauseAsItIs)
{
    int steps = 0;
    CTurnTimer turns(CTurnTimer::Hooks{
        [&]() -> std::optional<uint32_t> { return steps == 0 ? std::optional<uint32_t>(200) : std::nullopt; },
        [] { return false; },
        [&] {
            ++steps;
            return true;
        },
        [] { return true; },
    });
    turns.Reschedule();
    const int remaining = turns.RemainingMs();
    turns.ThoughtReady();
    EXPECT_TRUE(turns.IsArmed());
    EXPECT_LE(turns.RemainingMs(), remaining);
    EXPECT_GT(turns.RemainingMs(), 100);
    EXPECT_EQ(steps, 0);
}
