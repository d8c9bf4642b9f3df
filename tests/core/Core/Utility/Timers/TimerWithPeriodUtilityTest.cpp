/*
 * Tests repeating timers that pay a reward for each full period since a start time on the server
 * clock. Periods already over when the timer starts are paid in one call that carries their
 * number; after that, each frame pays at most one period, with the number 1. Start and Run wrap
 * this for the tests: the first places the start in the past or future and records the numbers,
 * the second advances whole seconds.
 */
#include "core/Core/Utility/Timers/TimerWithPeriodUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ServerClockFixture.h"

namespace landrix {
namespace {

// As a base class, the clock fixture is built before the timers and outlives them.
class TimerWithPeriodUtilityTest : public ::testing::Test, protected testing::ServerClockFixture {
protected:
    TimerWithPeriodUtilityTest() {
        timers.Construct(localizer, clock);
        timers.Initialize();
    }
    ~TimerWithPeriodUtilityTest() override { timers.Dispose(); }

    // Starts a timer of `period` seconds whose start lies `secondsAgo` in the past (negative: in
    // the future), recording its iterations.
    Subscription Start(double secondsAgo, float period) {
        Subscription handle;
        // The handle comes back through the last parameter and not as the return value, so a
        // reward paid inside StartTimer can already use it. The null argument leaves out the text
        // callback.
        timers.StartTimer(clock.Now.AddSeconds(-secondsAgo), period, [this](int n) { iterations.push_back(n); },
                          nullptr, handle);
        return handle;
    }
    // Steps `seconds` in whole-second frames.
    void Run(int seconds) {
        for (int i = 0; i < seconds; ++i) Step(1.0);
    }

    TimerWithPeriodUtility timers;
    std::vector<int> iterations;
};

TEST_F(TimerWithPeriodUtilityTest, PeriodsAlreadyOverAreRewardedAtOnceThenEachPeriodAsItEnds) {
    // A start 150 seconds ago holds two full periods of 60, paid as a single 2, and 30 seconds of
    // the third. That one therefore ends after 29 + 1 more seconds, and the next after another 60.
    auto handle = Start(150, 60);
    EXPECT_EQ(iterations, (std::vector<int>{2}));
    Run(29);
    EXPECT_EQ(iterations, (std::vector<int>{2}));
    Run(1);
    EXPECT_EQ(iterations, (std::vector<int>{2, 1}));
    Run(59);
    EXPECT_EQ(iterations, (std::vector<int>{2, 1}));
    Run(1);
    EXPECT_EQ(iterations, (std::vector<int>{2, 1, 1}));
}

TEST_F(TimerWithPeriodUtilityTest, AStartInTheFutureOrLessThanAPeriodAgoRewardsNothingUntilItsFirstPeriodEnds) {
    struct Case {
        double secondsAgo;
        int firstRewardAfter;
    };
    const Case cases[] = {{-10, 70}, {0, 60}, {59, 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.secondsAgo);
        iterations.clear();
        // Each timer has to stop when its handle leaves scope. The first case starts 10 seconds
        // ahead, so its second period would end at second 130, just when the second case finishes,
        // and would add an extra entry.
        auto handle = Start(test.secondsAgo, 60);
        EXPECT_TRUE(iterations.empty());
        Run(test.firstRewardAfter - 1);
        EXPECT_TRUE(iterations.empty());
        Run(1);
        EXPECT_EQ(iterations, (std::vector<int>{1}));
    }
}

TEST_F(TimerWithPeriodUtilityTest, ATimerThatFellBehindCatchesUpOnePeriodAFrame) {
    auto handle = Start(0, 60);
    // 200 seconds cover three periods with 20 seconds over. The next frames pay the second and
    // third without the clock moving, and the fourth frame finds nothing due.
    Step(200);  // frames stopped for three periods and more
    EXPECT_EQ(iterations, (std::vector<int>{1}));
    Step(0);
    EXPECT_EQ(iterations, (std::vector<int>{1, 1}));
    Step(0);
    Step(0);
    EXPECT_EQ(iterations, (std::vector<int>{1, 1, 1}));
}

TEST_F(TimerWithPeriodUtilityTest, TheTextIsTheLongDurationOfTheWholeSecondsToTheNextPeriod) {
    std::vector<std::string> texts;
    Subscription handle;
    timers.StartTimer(clock.Now, 3, [](int) {}, [&](const std::string& text) { texts.push_back(text); }, handle);
    // The time left is 2.5, 1.5 and 0 seconds, with the fraction cut off. The frame on which the
    // period ends still shows 0 and not the full length of the next one.
    Step(0.5);
    Step(1.0);
    Step(1.5);
    EXPECT_EQ(texts, (std::vector<std::string>{"2s long", "1s long", "0s long"}));
}

TEST_F(TimerWithPeriodUtilityTest, ADisposedTimerRewardsNoMoreEvenFromInsideItsReward) {
    auto handle = Start(0, 10);
    Run(10);
    handle.Dispose();
    Run(30);
    EXPECT_EQ(iterations, (std::vector<int>{1}));

    // The handle is out before the periods already over are paid.
    int rewards = 0;
    Subscription self;
    // Two periods of 10 are over after 25 seconds, so the reward runs once, inside StartTimer.
    // Disposing there must also cancel the third period, due 5 seconds later.
    timers.StartTimer(clock.Now.AddSeconds(-25), 10, [&](int) {
        ++rewards;
        self.Dispose();
    }, nullptr, self);
    Run(30);
    EXPECT_EQ(rewards, 1);
}

TEST_F(TimerWithPeriodUtilityTest, DisposingTheServiceStopsEveryTimer) {
    auto first = Start(0, 1);
    auto second = Start(0, 2);
    timers.Dispose();
    Run(5);
    EXPECT_TRUE(iterations.empty());
}

TEST_F(TimerWithPeriodUtilityTest, ARewardCallbackAndAPositivePeriodAreRequired) {
    Subscription handle;
    EXPECT_THROW(timers.StartTimer(clock.Now, 60, nullptr, nullptr, handle), std::invalid_argument);
    for (float period : {0.0f, -5.0f}) {
        SCOPED_TRACE(period);
        EXPECT_THROW(timers.StartTimer(clock.Now, period, [](int) {}, nullptr, handle), std::invalid_argument);
    }
    // A refused start leaves the caller's handle empty, and an empty handle reports itself as
    // disposed.
    EXPECT_TRUE(handle.IsDisposed());
}

}  // namespace
}  // namespace landrix
