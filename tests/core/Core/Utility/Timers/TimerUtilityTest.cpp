/*
 * Drives countdowns by stepping a server clock and a frame loop together, and records what their
 * callbacks receive. A countdown reports the seconds left with the fraction cut off, as a number
 * or as localized text, and completes on the first frame with less than one second left. The later
 * tests pin down disposal: by handle, by the whole service, and from inside a callback while the
 * frame is still being processed.
 */
#include "core/Core/Utility/Timers/TimerUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerClockFixture.h"

namespace landrix {
namespace {

// The clock and localizer live in a base class, so they are built before the timers that use them
// and destroyed after them.
class TimerUtilityTest : public ::testing::Test, protected testing::ServerClockFixture {
protected:
    TimerUtilityTest() {
        timers.Construct(localizer, clock);
        timers.Initialize();
    }
    ~TimerUtilityTest() override { timers.Dispose(); }

    TimerUtility timers;
};

// Each distinct value once, in the order reported.
std::vector<float> Distinct(const std::vector<float>& values) {
    // Compares with the last kept value, so just neighbouring repeats collapse: 3, 3, 2, 2 gives
    // 3, 2, while a value that came back later would show up again and fail the comparison.
    std::vector<float> distinct;
    for (float value : values)
        if (distinct.empty() || distinct.back() != value) distinct.push_back(value);
    return distinct;
}

struct CountdownCase {
    float seconds;
    std::vector<float> reported;
    double completesAt;  // seconds after the start, in steps of a quarter second
};

TEST_F(TimerUtilityTest, ACountdownReportsItsWholeSecondsAndCompletesWithLessThanOneLeft) {
    // Worked through for 3.5 seconds: after 2.5 seconds 1.0 is left and reported as 1; after 2.75
    // seconds 0.75 is left, which reports 0 and completes. Zero and negative lengths complete on
    // the first step. From -2 that step leaves -2.25, reported as -2, so the fraction is cut
    // toward zero and not rounded down.
    const CountdownCase cases[] = {
        {3.5f, {3, 2, 1, 0}, 2.75},
        {3.0f, {2, 1, 0}, 2.25},
        {0.5f, {0}, 0.25},
        {0.0f, {0}, 0.25},
        {-2.0f, {-2}, 0.25},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.seconds);
        std::vector<float> reported;
        int completions = 0;
        double completedAt = -1;
        const DateTime start = clock.Now;
        auto handle = timers.StartTimer(
            test.seconds,
            [&] {
                ++completions;
                completedAt = Since(start);
            },
            [&](float whole) { reported.push_back(whole); });
        // Twenty quarter steps make five seconds, well past the latest completion at 2.75, so a
        // second completion or a late report would be caught.
        for (int step = 0; step < 20; ++step) Step(0.25);
        EXPECT_EQ(Distinct(reported), test.reported);
        EXPECT_EQ(completions, 1);
        EXPECT_DOUBLE_EQ(completedAt, test.completesAt);
        // Nothing more once the countdown completed.
        EXPECT_EQ(reported.back(), test.reported.back());
    }
}

TEST_F(TimerUtilityTest, TheTextFormIsTheLocalizersDurationOfTheWholeSecondsInTheAskedForm) {
    std::vector<std::string> shortTexts;
    std::vector<std::string> longTexts;
    auto shortForm = timers.StartTimer(2.5f, nullptr, [&](const std::string& text) { shortTexts.push_back(text); }, true);
    auto longForm = timers.StartTimer(2.5f, nullptr, [&](const std::string& text) { longTexts.push_back(text); }, false);
    // Steps of one second leave 1.5 and then 0.5 seconds, hence the two texts. The third step adds
    // none because the countdown has already completed, even without a completion callback.
    for (int step = 0; step < 3; ++step) Step(1.0);
    EXPECT_EQ(shortTexts, (std::vector<std::string>{"1s short", "0s short"}));
    EXPECT_EQ(longTexts, (std::vector<std::string>{"1s long", "0s long"}));
}

TEST_F(TimerUtilityTest, ADisposedCountdownNeitherCompletesNorReportsAgain) {
    std::vector<float> reported;
    bool completed = false;
    auto handle = timers.StartTimer(3.5f, [&] { completed = true; }, [&](float whole) { reported.push_back(whole); });
    Step(1.0);
    handle.Dispose();
    for (int step = 0; step < 5; ++step) Step(1.0);
    EXPECT_EQ(reported, (std::vector<float>{2}));
    EXPECT_FALSE(completed);
    // Disposing a handle a second time has to be harmless.
    handle.Dispose();
}

TEST_F(TimerUtilityTest, DisposingTheServiceDropsEveryCountdownSilentlyAndOutlivingHandlesDoNothing) {
    int calls = 0;
    auto first = timers.StartTimer(3.0f, [&] { ++calls; }, [&](float) { ++calls; });
    auto second = timers.StartTimer(0.0f, [&] { ++calls; }, [&](float) { ++calls; });
    // The fixture's destructor disposes the service again, so Dispose must tolerate a repeated
    // call. The second countdown would otherwise have completed on the very next frame.
    timers.Dispose();
    for (int step = 0; step < 5; ++step) Step(1.0);
    EXPECT_EQ(calls, 0);
    first.Dispose();
    second.Dispose();
}

TEST_F(TimerUtilityTest, CallbacksMayDisposeAndStartCountdownsDuringTheFrame) {
    std::vector<std::string> events;
    // Declared ahead of the countdowns because the first callback captures them by reference. It
    // runs during Step, when self and later have both been assigned.
    Subscription later;
    Subscription started;
    Subscription self;
    self = timers.StartTimer(0.0f, [&] {
        events.push_back("first completes");
        self.Dispose();  // its own handle, already finishing
        // The later countdown is due in this same frame but has not been reached yet, so disposing
        // it here must keep it from completing.
        later.Dispose();
        started = timers.StartTimer(0.0f, [&] { events.push_back("started completes"); }, nullptr);
    }, nullptr);
    later = timers.StartTimer(0.0f, [&] { events.push_back("later completes"); }, nullptr);
    Step(0.1);
    // The countdown started inside the walk is updated in the same frame.
    EXPECT_EQ(events, (std::vector<std::string>{"first completes", "started completes"}));
    Step(0.1);
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace landrix
