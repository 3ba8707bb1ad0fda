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
    });
    timer = &turns;
    turns.Reschedule();
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps > 0; }, 2000));
    QTest::qWait(20);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(askedAfterTheEnd, 0);
    EXPECT_FALSE(turns.IsArmed());
}
