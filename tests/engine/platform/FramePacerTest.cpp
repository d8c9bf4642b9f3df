/*
 * Checks frame pacing and stall capping on simulated time, so the tests run without waiting. The
 * pacer gets two callbacks over one FakeTime: one reads the current time, the other records the
 * requested sleep and moves time on by it. A test can therefore check both when a frame ends and
 * how long the pacer asked to sleep.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/StallCappedClock.h"

namespace landrix {
namespace {

// Real time that moves only when the code under test sleeps or the test says a frame took long.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;

    // Both callbacks capture this, so the FakeTime must stay in place and outlive the pacer.
    FramePacer Pacer() {
        return FramePacer([this] { return now; }, [this](double seconds) {
            sleeps.push_back(seconds);
            now += seconds;
        });
    }
};

TEST(FramePacer, SleepsToEachDeadlineSoTheRateHoldsWhateverTheFramesTake) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    const double period = 1.0 / 50.0;
    for (const double work : {0.001, 0.015, 0.0, 0.019}) {
        time.now += work;
        pacer.Wait(50);
    }
    // The work adds up to 0.035 s and the sleeps to 0.019 + 0.005 + 0.020 + 0.001 = 0.045 s,
    // together four periods of 0.02 s.
    EXPECT_NEAR(time.now, 100.0 + 4 * period, 1e-9);
    ASSERT_EQ(time.sleeps.size(), 4u);
    EXPECT_NEAR(time.sleeps[1], period - 0.015, 1e-9);
    EXPECT_NEAR(time.sleeps[3], period - 0.019, 1e-9);
}

TEST(FramePacer, TheDefaultRateStandsInForAnUnsetTarget) {
    for (const int target : {-1, 0}) {
        FakeTime time;
        FramePacer pacer = time.Pacer();
        pacer.Wait(target);
        EXPECT_NEAR(time.now, 100.0 + 1.0 / FramePacer::DefaultFrameRate, 1e-9) << target;
    }
}

TEST(FramePacer, AfterAStallItCountsFromNowInsteadOfRushingFramesToCatchUp) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    time.now += 0.5;
    pacer.Wait(60);
    // Half a second is thirty periods at 60 frames a second, so the deadline is long past and the
    // wait returns without sleeping.
    EXPECT_TRUE(time.sleeps.empty());
    const double resumed = time.now;
    pacer.Wait(60);
    EXPECT_NEAR(time.now, resumed + 1.0 / 60.0, 1e-9);
}

TEST(StallCappedClock, AFrameAfterAStallIsAtMostTheCapLate) {
    double real = 10.0;
    StallCappedClock clock(0.25, [&] { return real; });
    clock.BeginFrame();
    const double first = clock.Now();
    real += 0.016;
    clock.BeginFrame();
    EXPECT_NEAR(clock.Now() - first, 0.016, 1e-9);
    const double beforeStall = clock.Now();
    real += 5.0;
    clock.BeginFrame();
    EXPECT_NEAR(clock.Now() - beforeStall, 0.25, 1e-9);
    real += 0.02;
    // The cap acts in BeginFrame, so the 0.02 s that follows is added in full to the capped 0.25
    // s.
    EXPECT_NEAR(clock.Now() - beforeStall, 0.27, 1e-9) << "within a frame it follows real time";
}

}  // namespace
}  // namespace landrix
