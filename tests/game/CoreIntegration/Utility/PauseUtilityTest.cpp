/*
 * Checks how pause blockers combine: the game counts as paused while one is held, and a time scale
 * of zero lasts until the last blocker of either kind is released. A table of runs is played step
 * by step, comparing the flag and the scale after each step, while a subscription records the
 * flag's changes across all runs.
 */
#include "Scripts/CoreIntegration/Utility/PauseUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Time.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// One step of a run: take a blocker of a kind, or release the n-th taken; then what is seen.
struct PauseStep {
    enum Kind { Pause, PauseTimeScale, Release } kind;
    // Index among the blockers taken so far, not among the steps; read only by release steps.
    int released = 0;
    bool isPaused;
    float timeScale;
};

struct PauseCase {
    const char* name;
    std::vector<PauseStep> steps;
};

TEST(PauseUtility, BlockersNestAndTheLastReleaseRestoresTheTimeScale) {
    using S = PauseStep;
    // In the second run the time-scale blocker is released first, yet the scale stays 0 because
    // the plain pause is still held; releasing that one brings it back to 1.
    const PauseCase cases[] = {
        {"two plain pauses",
         {{S::Pause, 0, true, 1}, {S::Pause, 0, true, 1}, {S::Release, 0, true, 1}, {S::Release, 1, false, 1}}},
        {"time scale released under a plain pause",
         {{S::Pause, 0, true, 1}, {S::PauseTimeScale, 0, true, 0}, {S::Release, 1, true, 0}, {S::Release, 0, false, 1}}},
        {"plain released under a time-scale pause",
         {{S::PauseTimeScale, 0, true, 0}, {S::Pause, 0, true, 0}, {S::Release, 1, true, 0}, {S::Release, 0, false, 1}}},
        {"two time-scale pauses",
         {{S::PauseTimeScale, 0, true, 0}, {S::PauseTimeScale, 0, true, 0}, {S::Release, 0, true, 0},
          {S::Release, 1, false, 1}}},
        {"a blocker released twice counts once",
         {{S::Pause, 0, true, 1}, {S::Pause, 0, true, 1}, {S::Release, 0, true, 1}, {S::Release, 0, true, 1},
          {S::Release, 1, false, 1}}},
    };
    testing::ManualLoop loop;
    Time::SetTimeScale(1.0f);
    std::vector<bool> seen;
    // Subscribing delivers the current value at once, which is the leading false in the expected
    // list. Five runs then add a true and a false each, making eleven entries.
    auto watch = PauseUtility::IsPaused().Subscribe([&](bool paused) { seen.push_back(paused); });
    for (const auto& run : cases) {
        std::vector<Subscription> blockers;
        int index = 0;
        for (const auto& step : run.steps) {
            if (step.kind == S::Pause) blockers.push_back(PauseUtility::Pause());
            if (step.kind == S::PauseTimeScale) blockers.push_back(PauseUtility::PauseTimeScale());
            // The released blocker keeps its place in the vector, so later indices still hold and
            // the same one can be released twice.
            if (step.kind == S::Release) blockers[static_cast<std::size_t>(step.released)].Dispose();
            EXPECT_EQ(PauseUtility::IsPaused().Value(), step.isPaused) << run.name << ", step " << index;
            EXPECT_EQ(Time::TimeScale(), step.timeScale) << run.name << ", step " << index;
            ++index;
        }
    }
    // Each run raised the flag once and let it fall once.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true, false, true, false, true, false, true, false}));
}

TEST(PauseUtility, TheTimeScaleComesBackToTheOneSeenAtFirstUse) {
    testing::ManualLoop loop;
    // Both tests here set the scale to 1 before their first pause, so the remembered scale is 1
    // whichever of them runs first.
    Time::SetTimeScale(1.0f);
    { auto first = PauseUtility::Pause(); }
    // Changed only after the first use, to tell the remembered scale of 1 from the current one of
    // 0.5.
    Time::SetTimeScale(0.5f);
    auto blocker = PauseUtility::PauseTimeScale();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    blocker.Dispose();
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "the scale of the first use, not the one before this pause";
}

}  // namespace
}  // namespace landrix
