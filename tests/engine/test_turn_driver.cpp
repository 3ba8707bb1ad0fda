/*
 * Checks when CTurnDriver lets the game go on. OnIdle compares the fake clock with
 * app.LastMoveTick, and once the pause is over it makes a computer's move or shows the human a
 * hint; its result says whether to keep polling. MsUntilDue gives the time left, or nothing when
 * no deal is running. Tests set the clock by hand, so nothing waits for real time. The last ones
 * cover StartDeal, the end of a deal and the option toggles.
 */
#include "engine/TurnDriver.h"
#include "tests/engine/EngineTable.h"

namespace {

class Driver : public EngineTable {
protected:
    // Built after the EngineTable base, so the document and the clock it is given already exist.
    CTurnDriver driver{Doc(), clock};

    // A computer seat to move, the last move made at `tick`.
    void ComputerToMove(uint32_t tick)
    {
        MidDeal(0, 6);
        Top("9C", SUIT_CLUBS);
        Hand(0, "2C 3D");
        Hand(1, "4D");
        app.LastMoveTick = tick;
    }
};

struct ElapsedCase {
    uint32_t tick;
    uint32_t now;
    uint32_t limit;
    bool fired;
    // Becomes now when the limit has passed and otherwise stays at tick, except after the clock
    // has wrapped, when it is set to 0.
    uint32_t tickAfter;
};
inline void PrintTo(const ElapsedCase& c, std::ostream* os) { *os << c.tick << " to " << c.now << " limit " << c.limit; }


class Elapsed : public Driver, public ::testing::WithParamInterface<ElapsedCase> {};

} // namespace

TEST_P(Elapsed, FiresOnceMoreThanTheLimitHasPassed)
{
    const ElapsedCase& c = GetParam();
    clock.now = c.now;
    // A copy, because TimeElapsed writes the new start of the pause back through its first
    // argument.
    uint32_t tick = c.tick;
    EXPECT_EQ(driver.TimeElapsed(tick, c.limit), c.fired);
    EXPECT_EQ(tick, c.tickAfter);
}

// The limit itself is still too early: 200 ms do not fire, 201 do. In the first wrapped row a
// plain unsigned difference would be 150 + 256 = 406 and fire at once; counting from 0 gives 150
// and waits.
INSTANTIATE_TEST_SUITE_P(
    Ticks, Elapsed,
    ::testing::Values(ElapsedCase{1000, 1200, 200, false, 1000}, ElapsedCase{1000, 1201, 200, true, 1201},
                      ElapsedCase{1000, 3000, 2000, false, 1000}, ElapsedCase{1000, 3001, 2000, true, 3001},
                      ElapsedCase{0xFFFFFF00u, 0xFFFFFFFFu, 200, true, 0xFFFFFFFFu},
                      // The count has wrapped: the pause is counted from 0.
                      ElapsedCase{0xFFFFFF00u, 150, 200, false, 0}, ElapsedCase{0xFFFFFF00u, 201, 200, true, 201}));

TEST_F(Driver, ComputerMovesOnlyAfterTheThinkingTime)
{
    for (int thinking : {1, 10}) {
        app.Opt.ThinkingTime = thinking;
        // 200 ms for each unit of ThinkingTime: 200 and 2000 here.
        const uint32_t pause = static_cast<uint32_t>(thinking) * 200;
        ComputerToMove(5000);
        clock.now = 5000 + pause;
        // One more millisecond is due even though the full pause has passed, because the pause
        // must be exceeded.
        EXPECT_EQ(driver.MsUntilDue(), std::optional<uint32_t>(1));
        EXPECT_TRUE(driver.OnIdle()) << "keeps polling";
        EXPECT_EQ(Doc().MoveNo, 6u);
        clock.now += 1;
        EXPECT_EQ(driver.MsUntilDue(), std::optional<uint32_t>(0));
        EXPECT_TRUE(driver.OnIdle());
        EXPECT_EQ(Doc().MoveNo, 7u) << thinking;
        EXPECT_EQ(Doc().CurSeat, 1);
        EXPECT_EQ(app.LastMoveTick, clock.now);
        // Seat 1 is a computer too, so its own pause starts at the move just made.
        EXPECT_EQ(driver.MsUntilDue(), std::optional<uint32_t>(pause + 1));
    }
}

TEST_F(Driver, HumansTurnShowsTheHintAfterThePauseThenWaitsForInput)
{
    for (int advise : {0, 1}) {
        app.Opt.Advise = advise;
        app.Opt.ThinkingTime = 1;
        MidDeal(kHumanSeat, 6);
        Top("9C", SUIT_CLUBS);
        Hand(kHumanSeat, "2C 3D 8H");
        Hand(0, "4D");
        app.LastMoveTick = 100;
        clock.now = 250;
        EXPECT_TRUE(driver.OnIdle());
        clock.now = 301;
        // 301 - 100 = 201 exceeds the pause of 200. From here only the player can go on, so
        // polling stops, whether or not a hint was shown.
        EXPECT_FALSE(driver.OnIdle());
        EXPECT_EQ(app.LastMoveTick, 301u) << "the pause is measured again from here";
        int marks = 0;
        // Adds 1 for each marked card, so the check below also catches a second mark.
        for (const auto& c : Doc().Human().Hand)
            marks += c->Hint != HINT_NONE;
        EXPECT_EQ(marks, advise) << advise;
        EXPECT_EQ(Doc().MoveNo, 6u);
    }
}

TEST_F(Driver, BeforeStartNothingMovesAndStartBeginsPlay)
{
    CZelDoc& d = Doc();
    d.NewGame();
    d.CurSeat = 2;
    events.log.clear();
    // Far past any thinking time, with a computer seat to move: it is the missing deal that holds
    // the driver back, not the pause.
    clock.now = 100000;
    EXPECT_FALSE(driver.OnIdle());
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(driver.MsUntilDue(), std::nullopt);

    d.StartDeal();
    EXPECT_EQ(app.bPlaying, 1);
    EXPECT_EQ(d.MoveNo, 1u);
    EXPECT_EQ(events.log, (std::vector<std::string>{"turn 2 1"}));

    // Start is disabled during a deal: a second one restarts nothing.
    d.MoveNo = 9;
    // A restart would set the move number back to 1.
    d.StartDeal();
    EXPECT_EQ(d.MoveNo, 9u);
}

TEST_F(Driver, LastMoveOfADealEndsItInsteadOfNamingTheNextSeat)
{
    MidDeal(0, 52);
    Top("9C", SUIT_CLUBS);
    Hand(0, "2C");
    EmptyDeck();
    app.DealNo = 2;
    clock.now = 100000;
    // The move ends the deal, and the driver then has nothing to poll for.
    EXPECT_FALSE(driver.OnIdle());
    EXPECT_EQ(questions.scoreShowings, 1);
    EXPECT_EQ(app.DealNo, 3u);
    // The event carries the number of the deal that ended, while DealNo has already gone up to 3.
    EXPECT_EQ(events.Of("ended"), (std::vector<std::string>{"ended 2"}));
    EXPECT_EQ(events.Of("turn"), std::vector<std::string>{}) << "no turn after the deal's last move";
}

TEST_F(Driver, SortAndHintTogglesActOnTheHumansHand)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 6);
    app.Opt.bSort = 0;
    app.Opt.Advise = 1;
    Hand(kHumanSeat, "2C KS 3D");
    Card("KS")->Hint = HINT_PLAY;
    const std::vector<int> dealt = Numbers(d.Human().Hand);

    // Switching the option on sorts the hand at once and removes any hint mark; switching it off
    // further down leaves the cards in the order they have.
    d.ToggleSort();
    EXPECT_EQ(app.Opt.bSort, 1);
    EXPECT_EQ(Numbers(d.Human().Hand), (std::vector<int>{CardNo("KS"), CardNo("3D"), CardNo("2C")}));
    EXPECT_EQ(Card("KS")->Hint, HINT_NONE);
    EXPECT_EQ(events.log.back(), "sorted 3");

    MoveCard("2C", d.Human().Hand); // now unsorted again
    const std::vector<int> before = Numbers(d.Human().Hand);
    d.ToggleSort();
    EXPECT_EQ(app.Opt.bSort, 0);
    EXPECT_EQ(Numbers(d.Human().Hand), before);

    Card("3D")->Hint = HINT_DISCARD;
    // Leaves only the events of the two hint toggles for the comparison below.
    events.log.clear();
    d.ToggleHint();
    EXPECT_EQ(app.Opt.Advise, 0);
    EXPECT_EQ(Card("3D")->Hint, HINT_NONE);
    d.ToggleHint();
    EXPECT_EQ(app.Opt.Advise, 1);
    for (const auto& c : d.Human().Hand)
        EXPECT_EQ(c->Hint, HINT_NONE) << "no hint until the next request";
    // One event for two toggles: switching advice off takes the mark away and reports it, while
    // switching it on changes no card.
    EXPECT_EQ(events.log, (std::vector<std::string>{"unhint 3"}));

    driver.ToggleAutoStart();
    EXPECT_EQ(app.Opt.bAutoStart, 1);
    driver.ToggleAutoStart();
    EXPECT_EQ(app.Opt.bAutoStart, 0);
}
