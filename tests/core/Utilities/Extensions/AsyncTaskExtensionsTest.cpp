/*
 * Covers the back-off series and the RepeatWhile loop that can use it to space out its attempts.
 * The first tests check the delay arithmetic alone: growth, cap, doubling limit, reset and
 * overflow. The others drive RepeatWhile with a ManualLoop and a cancellation source, recording in
 * which frames attempts start. They cover the form without a result and the form that hands each
 * result to its condition. An attempt runs first, then cancellation and the end condition are
 * tested, and only then comes a wait or the next attempt.
 */
#include "core/Utilities/Extensions/AsyncTaskExtensions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Time.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// The n-th delay is base * (2^n - 1) / 2 in whole numbers, limited by the cap. Base 3 gives 3*1/2
// = 1, 3*3/2 = 4 and 3*7/2 = 10. Base 1 starts with 0, because the half is cut off, and a cap of 0
// makes every delay 0.
TEST(ExponentialBackoffTest, DelaysGrowAsHalfOfPowersOfTwoMinusOneUpToTheCap) {
    struct Case {
        std::uint64_t base;
        std::uint64_t cap;
        std::vector<std::uint64_t> series;
    };
    const std::vector<Case> cases = {
        {1000, 64000, {500, 1500, 3500, 7500, 15500, 31500, 63500, 64000, 64000, 64000}},
        {1, 1000000, {0, 1, 3, 7, 15, 31, 63}},
        {3, 10, {1, 4, 10, 10}},
        {7, 0, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        ExponentialBackoff backoff(c.base, c.cap);
        std::vector<std::uint64_t> got;
        for (std::size_t i = 0; i < c.series.size(); ++i) got.push_back(backoff.NextDelay());
        EXPECT_EQ(got, c.series) << "base " << c.base << ", cap " << c.cap;
    }
}

TEST(ExponentialBackoffTest, ThePowerStopsDoublingAtTheThirtyFirstDelay) {
    // With the cap out of reach, a delay that stops growing can only come from the limit on the
    // power.
    const std::uint64_t noCap = UINT64_MAX;
    ExponentialBackoff backoff(2, noCap);
    std::uint64_t delay = 0;
    for (int i = 0; i < 31; ++i) delay = backoff.NextDelay();
    EXPECT_EQ(backoff.Retries(), 31u);
    EXPECT_EQ(backoff.Pow(), 1u << 30);
    // Base 2 cancels the halving, so the delay is the power minus 1. Starting from 1, thirty
    // doublings give 2^30, which means that the thirty-first call no longer doubles.
    EXPECT_EQ(delay, (1u << 30) - 1);
    EXPECT_EQ(backoff.NextDelay(), delay);
    EXPECT_EQ(backoff.NextDelay(), delay);
    // The retry count goes on after the power has stopped: 31 calls and 2 more.
    EXPECT_EQ(backoff.Retries(), 33u);
    EXPECT_EQ(backoff.Pow(), 1u << 30);
}

TEST(ExponentialBackoffTest, ResetStartsTheSeriesAgain) {
    ExponentialBackoff backoff(1000, 64000);
    for (int i = 0; i < 5; ++i) (void)backoff.NextDelay();
    // Five calls have moved both the count and the power; a reset has to restore both, or the next
    // delay would not be 500 again.
    backoff.Reset();
    EXPECT_EQ(backoff.Retries(), 0u);
    EXPECT_EQ(backoff.Pow(), 1u);
    EXPECT_EQ(backoff.NextDelay(), 500u);
}

TEST(ExponentialBackoffTest, AHugeBaseGivesTheCapInsteadOfWrappingRound) {
    ExponentialBackoff backoff(UINT64_MAX / 2, UINT64_MAX - 1);
    // The base is 2^63 - 1, and half of it, rounded down, is 2^62 - 1, the same as UINT64_MAX / 4.
    EXPECT_EQ(backoff.NextDelay(), UINT64_MAX / 4);
    // Here the base would be multiplied by 3, which no longer fits in 64 bits, so the cap is
    // returned.
    EXPECT_EQ(backoff.NextDelay(), UINT64_MAX - 1);
    EXPECT_EQ(backoff.NextDelay(), UINT64_MAX - 1);
}

// Half a second per frame: a back-off delay of 500 ms is one frame, 1500 ms three.
class RepeatWhileTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.5};
    CancellationTokenSource cts;
};

// Attempts that the test finishes by hand, one completion source per attempt.
struct ManualAttempts {
    // Position i belongs to attempt i, so the size tells how many attempts have started.
    std::vector<CompletionSource<>> started;
    std::function<Task<>()> Factory() {
        // Captures this, so the struct has to outlive every call that RepeatWhile makes to the
        // factory.
        return [this] {
            started.emplace_back();
            return started.back().GetTask();
        };
    }
};

TEST_F(RepeatWhileTest, AnAlreadyCancelledTokenGivesACancelledTaskWithoutAnAttempt) {
    cts.Cancel();
    int calls = 0;
    auto task = AsyncTaskExtensions::RepeatWhile(
        [&] {
            ++calls;
            return Tasks::CompletedTask();
        },
        [] { return true; }, cts.Token());
    EXPECT_TRUE(task.IsCanceled());
    // The form with a result tests the token before its first call too; the shared counter covers
    // both.
    auto generic = AsyncTaskExtensions::RepeatWhile(
        [&] {
            ++calls;
            return Tasks::FromResult(1);
        },
        [](const int&) { return true; }, cts.Token());
    EXPECT_TRUE(generic.IsCanceled());
    EXPECT_EQ(calls, 0);
}

TEST_F(RepeatWhileTest, AConditionMetAfterTheFirstAttemptEndsWithOneCallAndNoDelay) {
    ManualAttempts attempts;
    auto backoff = std::make_shared<ExponentialBackoff>(1000, 64000);
    auto task = AsyncTaskExtensions::RepeatWhile(
        attempts.Factory(), [] { return true; }, cts.Token(), backoff);
    ASSERT_EQ(attempts.started.size(), 1u) << "the first attempt starts before RepeatWhile returns";
    EXPECT_FALSE(task.IsCompleted());
    // Completing the attempt runs the rest of the loop inside this call, so the task is finished
    // without a frame.
    attempts.started[0].TrySetResult();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(attempts.started.size(), 1u);
    // A delay is drawn only when another attempt is needed, so the back-off is untouched.
    EXPECT_EQ(backoff->Retries(), 0u);
}

TEST_F(RepeatWhileTest, BackOffWaitsFollowTheSeriesInScaledFrameTime) {
    struct Case {
        float timeScale;
        std::vector<int> attemptFrames;  // counted from the frame the series starts in
    };
    // Waits of 500, 1500, 3500 and 7500 ms at 500 ms a frame are 1, 3, 7 and 15 frames; half the
    // time scale doubles them.
    const std::vector<Case> cases = {{1.0f, {0, 1, 4, 11, 26}}, {0.5f, {0, 2, 8, 22}}};
    for (const auto& c : cases) {
        Time::SetTimeScale(c.timeScale);
        // Frame numbers keep counting from one case to the next, so attempts are recorded relative
        // to this frame.
        const int startFrame = Time::FrameCount();
        std::vector<int> frames;
        auto backoff = std::make_shared<ExponentialBackoff>(1000, 64000);
        auto task = AsyncTaskExtensions::RepeatWhile(
            [&] {
                frames.push_back(Time::FrameCount() - startFrame);
                return Tasks::CompletedTask();
            },
            [&] { return frames.size() == c.attemptFrames.size(); }, cts.Token(), backoff);
        // More than the longest series, which ends in frame 26, so an attempt made after the
        // condition was met would show up in the list.
        loop.Frames(40);
        EXPECT_EQ(frames, c.attemptFrames) << "time scale " << c.timeScale;
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
        // One delay is drawn between two attempts and none after the last: five attempts give 4
        // retries.
        EXPECT_EQ(backoff->Retries(), c.attemptFrames.size() - 1);
    }
}

TEST_F(RepeatWhileTest, TwoSeriesSharingOneBackOffContinueItsCount) {
    // Both series hold the same object, so a delay drawn by the first moves the second along.
    auto backoff = std::make_shared<ExponentialBackoff>(1000, 64000);
    auto runSeries = [&](std::vector<int>& frames) {
        return AsyncTaskExtensions::RepeatWhile(
            [&frames] {
                frames.push_back(Time::FrameCount());
                return Tasks::CompletedTask();
            },
            [&frames] { return frames.size() == 2; }, cts.Token(), backoff);
    };
    std::vector<int> first;
    auto firstTask = runSeries(first);
    loop.Frames(2);
    ASSERT_TRUE(firstTask.IsCompleted());
    // The first wait is 500 ms, which is one frame.
    EXPECT_EQ(first, (std::vector<int>{0, 1}));
    std::vector<int> second;
    auto secondTask = runSeries(second);
    loop.Frames(5);
    // Starts in frame 2 with one retry already counted, so its wait is the series' second, 1500 ms
    // or three frames, and the next attempt falls in frame 5.
    EXPECT_EQ(second, (std::vector<int>{2, 5})) << "the second series' first wait is 1500 ms";
    EXPECT_TRUE(secondTask.IsCompleted());
}

TEST_F(RepeatWhileTest, CancellingDuringAnAttemptCancelsAtOnceAndStartsNoMoreAttempts) {
    ManualAttempts attempts;
    int conditionAsked = 0;
    auto task = AsyncTaskExtensions::RepeatWhile(
        attempts.Factory(),
        [&] {
            // A true answer would end the series as a success, so the condition must not be asked
            // once the token is cancelled.
            ++conditionAsked;
            return true;
        },
        cts.Token());
    cts.Cancel();
    EXPECT_TRUE(task.IsCanceled()) << "the caller sees the cancellation before the attempt ends";
    // The attempt itself is not stopped by the token; its late result must neither change the task
    // nor start another attempt.
    attempts.started[0].TrySetResult();
    loop.Frames(3);
    EXPECT_EQ(attempts.started.size(), 1u);
    EXPECT_EQ(conditionAsked, 0) << "cancellation is tested before the end condition";
}

TEST_F(RepeatWhileTest, CancellingDuringABackOffWaitCancelsAtOnceAndStartsNoMoreAttempts) {
    int calls = 0;
    // The first delay is 4000 / 2 = 2000 ms, four frames, so after one frame the wait is still
    // running.
    auto backoff = std::make_shared<ExponentialBackoff>(4000, 64000);
    auto task = AsyncTaskExtensions::RepeatWhile(
        [&] {
            ++calls;
            return Tasks::CompletedTask();
        },
        [] { return false; }, cts.Token(), backoff);
    loop.Frame();
    cts.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    // Long enough for the abandoned wait to have ended, had it still been going to start an
    // attempt.
    loop.Frames(10);
    EXPECT_EQ(calls, 1);
    // The interrupted wait was drawn before the cancellation and stays counted.
    EXPECT_EQ(backoff->Retries(), 1u);
}

// These calls pass no back-off. The frame in between keeps attempts that complete at once from
// looping inside a single call while the condition is not met.
TEST_F(RepeatWhileTest, AnAttemptThatCompletesAtOnceIsFollowedByOneFrame) {
    std::vector<int> voidFrames;
    auto voidTask = AsyncTaskExtensions::RepeatWhile(
        [&] {
            voidFrames.push_back(Time::FrameCount());
            return Tasks::CompletedTask();
        },
        [&] { return voidFrames.size() == 3; }, cts.Token());
    std::vector<int> genericFrames;
    auto genericTask = AsyncTaskExtensions::RepeatWhile(
        [&] {
            genericFrames.push_back(Time::FrameCount());
            return Tasks::FromResult(static_cast<int>(genericFrames.size()));
        },
        [](const int& n) { return n == 3; }, cts.Token());
    // The first attempt runs inside the RepeatWhile call; the second has to wait for a frame.
    EXPECT_EQ(voidFrames.size(), 1u);
    EXPECT_EQ(genericFrames.size(), 1u);
    loop.Frames(2);
    EXPECT_EQ(voidFrames, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(genericFrames, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(voidTask.IsCompleted());
    // The task's result is the value that met the condition, here that of the third attempt.
    EXPECT_EQ(genericTask.GetResult(), 3);
}

TEST_F(RepeatWhileTest, TheResultFormStartsTheNextAttemptAsSoonAsAnAsynchronousOneEnds) {
    std::vector<CompletionSource<std::string>> attempts;
    // An attempt that is still pending when it is returned gets no extra frame: completing it
    // starts the next one straight away.
    auto task = AsyncTaskExtensions::RepeatWhile(
        [&] {
            attempts.emplace_back();
            return attempts.back().GetTask();
        },
        [](const std::string& reply) { return reply == "loaded"; }, cts.Token());
    attempts[0].TrySetResult("no fill");
    ASSERT_EQ(attempts.size(), 2u) << "no frame passes between attempts";
    attempts[1].TrySetResult("loaded");
    EXPECT_EQ(task.GetResult(), "loaded");
    EXPECT_EQ(attempts.size(), 2u);
}

TEST_F(RepeatWhileTest, AnAttemptThatThrowsFaultsTheReturnedTaskWithItsError) {
    // The factory throws before there is any task to wait for. The exception must not leave
    // RepeatWhile but end up in the returned task.
    auto throwsWhenCalled = AsyncTaskExtensions::RepeatWhile(
        []() -> Task<> { throw std::runtime_error("no network"); }, [] { return false; }, cts.Token());
    ASSERT_TRUE(throwsWhenCalled.IsFaulted());
    EXPECT_THROW(throwsWhenCalled.GetResult(), std::runtime_error);

    CompletionSource<int> attempt;
    int calls = 0;
    // Here the attempt's own task fails after RepeatWhile has returned. The condition asks to go
    // on, but an error ends the series anyway.
    auto faultsLater = AsyncTaskExtensions::RepeatWhile(
        [&] {
            ++calls;
            return attempt.GetTask();
        },
        [](const int&) { return false; }, cts.Token());
    attempt.TrySetException(std::make_exception_ptr(std::runtime_error("sdk error")));
    ASSERT_TRUE(faultsLater.IsFaulted());
    try {
        (void)faultsLater.GetResult();
        FAIL() << "expected the attempt's error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "sdk error");
    }
    // Frames in which a retry would show, if a failed attempt were repeated.
    loop.Frames(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace landrix
