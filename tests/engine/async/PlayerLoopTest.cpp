/*
 * Drives the awaitable waits frame by frame and checks the exact frame on which each one ends. A
 * test starts a coroutine or wait, which runs up to its first suspension at the call, then steps
 * the fixture's manual loop. Nothing time-based moves between those steps, so the assertions
 * before and after a step pin down when a continuation ran. The later tests combine waits, cancel
 * them through token sources, and hand work over from a second thread.
 */
#include "engine/async/PlayerLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class PlayerLoopTest : public ::testing::Test {
protected:
    // Every frame is worth 0.1 s here, which the second-based expectations below depend on.
    // GoogleTest builds a new fixture object per test, so each one starts with its own loop.
    testing::ManualLoop loop{0.1};
};

TEST_F(PlayerLoopTest, ContinuationsWithinOneTimingResumeInTheOrderTheyWaited) {
    std::vector<int> order;
    std::vector<Task<>> tasks;
    for (int i = 0; i < 5; ++i) {
        // The vector and id go in as parameters because the closure is a temporary that dies at
        // the end of this statement, while the coroutine is still suspended. Parameters live in
        // the coroutine frame; captures would dangle.
        tasks.push_back([](std::vector<int>& out, int id) -> Task<> {
            co_await NextFrame();
            out.push_back(id);
        }(order, i));
    }
    loop.Frame();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(PlayerLoopTest, TimingsRunInFrameOrderAndNextFrameSkipsTheCurrentFrame) {
    std::vector<std::string> trace;
    auto callback = loop.loop.AddCallback(PlayerLoopTiming::EarlyUpdate, [&] { trace.push_back("early"); });
    auto late = loop.loop.AddCallback(PlayerLoopTiming::PostLateUpdate, [&] { trace.push_back("post-late"); });
    // This closure is named and captures by reference, so it has to stay alive until the task has
    // finished.
    auto body = [&]() -> Task<> {
        co_await Yield(PlayerLoopTiming::Update);
        trace.push_back("update " + std::to_string(Time::FrameCount()));
        co_await NextFrame(PlayerLoopTiming::Update);
        trace.push_back("update " + std::to_string(Time::FrameCount()));
    };
    auto task = body();
    loop.Frames(2);
    // Yield resumes in the Update step of the first frame run, giving "update 1". The NextFrame
    // reached during that same step must not resume in it again, so the second entry reads 2.
    EXPECT_EQ(trace, (std::vector<std::string>{"early", "update 1", "post-late", "early", "update 2", "post-late"}));
}

struct DelayCase {
    DelayType type;
    float timeScale;
    int framesToComplete;  // frames of 0.1 s until a 0.25 s delay ends; -1 for never within 10
};

// The array is indexed by the enum's integer value, so its order must follow DelayType. The scale
// becomes a whole percentage because GoogleTest test names cannot hold a decimal point: 0.5 gives
// "ScaledAtScale50".
std::string DelayCaseName(const ::testing::TestParamInfo<DelayCase>& info) {
    static const char* const names[] = {"Scaled", "Unscaled", "Realtime"};
    return std::string(names[static_cast<int>(info.param.type)]) + "AtScale" +
           std::to_string(static_cast<int>(info.param.timeScale * 100));
}

class DelayTable : public PlayerLoopTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTable, CountsTheChosenClock) {
    const auto param = GetParam();
    Time::SetTimeScale(param.timeScale);
    auto task = Delay(0.25f, param.type);
    int frames = 0;
    // The cap of 10 frames ends the loop for the row whose delay never completes.
    while (!task.IsCompleted() && frames < 10) {
        loop.Frame();
        ++frames;
    }
    if (param.framesToComplete < 0) {
        EXPECT_FALSE(task.IsCompleted());
    } else {
        EXPECT_EQ(frames, param.framesToComplete);
    }
}

// At scale 1 the clock reads 0.1, 0.2, 0.3 s, so 0.25 s is passed on frame 3. At scale 0.5 a frame
// adds 0.05 s and the fifth reaches 0.25 s. Scale 0 stops the scaled clock but leaves the other
// two at 3 frames.
INSTANTIATE_TEST_SUITE_P(Delays, DelayTable,
                         ::testing::Values(DelayCase{DelayType::DeltaTime, 1.0f, 3},
                                           DelayCase{DelayType::DeltaTime, 0.5f, 5},
                                           DelayCase{DelayType::DeltaTime, 0.0f, -1},
                                           DelayCase{DelayType::UnscaledDeltaTime, 0.0f, 3},
                                           DelayCase{DelayType::Realtime, 0.0f, 3}),
                         DelayCaseName);

TEST_F(PlayerLoopTest, DelayFrameCountsLaterFrames) {
    auto task = DelayFrame(3);
    loop.Frames(2);
    EXPECT_FALSE(task.IsCompleted());
    loop.Frame();
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(PlayerLoopTest, WaitUntilCompletesAtOnceWhenThePredicateHoldsAndOtherwiseWhenItTurns) {
    // No frame runs here: a predicate that already holds completes the task inside the call.
    EXPECT_TRUE(WaitUntil([] { return true; }).IsCompleted());
    bool open = false;
    auto task = WaitUntil([&] { return open; });
    loop.Frames(3);
    EXPECT_FALSE(task.IsCompleted());
    open = true;
    loop.Frame();
    EXPECT_TRUE(task.IsCompleted());
    // The wait has to be created while open is still true, otherwise it would complete at once and
    // the frame below would prove nothing.
    auto whileTask = WaitWhile([&] { return open; });
    open = false;
    loop.Frame();
    EXPECT_TRUE(whileTask.IsCompleted());
}

TEST_F(PlayerLoopTest, WaitUntilValueChangedGivesTheNewValue) {
    int value = 1;
    auto task = WaitUntilValueChanged<int>([&] { return value; });
    loop.Frame();
    EXPECT_FALSE(task.IsCompleted());
    value = 7;
    loop.Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(PlayerLoopTest, ACancelledWaitThrowsOperationCanceledAtItsNextStep) {
    CancellationTokenSource cts;
    bool canceled = false;
    auto body = [&]() -> Task<> {
        try {
            co_await Delay(5.0f, cts.Token());
        } catch (const OperationCanceled&) {
            canceled = true;
        }
    };
    auto task = body();
    loop.Frame();
    cts.Cancel();
    // Cancel does not resume the waiting coroutine itself; the exception arrives when the next
    // frame steps the delay.
    EXPECT_FALSE(canceled);
    loop.Frame();
    EXPECT_TRUE(canceled);
    EXPECT_TRUE(task.IsCompleted());
    // A token that is already cancelled yields a cancelled task without a frame.
    EXPECT_TRUE(NextFrame(cts.Token()).IsCanceled());
}

TEST_F(PlayerLoopTest, WhenAllCompletesAfterItsLastInputWithResultsInArgumentOrder) {
    auto after = [](int frames, int value) -> Task<int> {
        co_await DelayFrame(frames);
        co_return value;
    };
    // The inputs finish in the order 10, 20, 30, yet the tuple is 30, 10, 20, since each result
    // keeps the place of its argument.
    auto all = WhenAll(after(3, 30), after(1, 10), after(2, 20));
    loop.Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    loop.Frame();
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.GetResult(), std::make_tuple(30, 10, 20));

    auto list = WhenAll(std::vector<Task<int>>{after(2, 2), after(1, 1)});
    loop.Frames(2);
    EXPECT_EQ(list.GetResult(), (std::vector<int>{2, 1}));
}

TEST_F(PlayerLoopTest, WhenAllWaitsForEveryInputBeforeFailing) {
    auto failsFirst = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("first");
    }();
    auto slow = DelayFrame(3);
    auto all = WhenAll(failsFirst, slow);
    // The first input has faulted on frame 1, but its error is held back until the slow one ends
    // on frame 3.
    loop.Frames(2);
    EXPECT_FALSE(all.IsCompleted());
    loop.Frame();
    EXPECT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.GetResult(), std::runtime_error);
    // With no inputs there is nothing to wait for, so the combined task is complete from the
    // start.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompleted());
}

TEST_F(PlayerLoopTest, WhenAnyGivesTheIndexOfTheFirstToEnd) {
    // Indices count from 0, so the one-frame delay in the middle is reported as 1.
    auto any = WhenAny(DelayFrame(3), DelayFrame(1), DelayFrame(2));
    loop.Frame();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1);
}

TEST_F(PlayerLoopTest, CancelAfterCancelsInFrameLoopTime) {
    CancellationTokenSource cts;
    // Three frames make 0.3 s, short of 0.35 s; the fourth makes 0.4 s and cancels.
    cts.CancelAfter(0.35f);
    loop.Frames(3);
    EXPECT_FALSE(cts.IsCancellationRequested());
    loop.Frame();
    EXPECT_TRUE(cts.IsCancellationRequested());
}

TEST_F(PlayerLoopTest, ALinkedSourceCancelsWithAnyOfItsTokens) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    int calls = 0;
    auto registration = linked.Token().Register([&] { ++calls; });
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // The linked source is already cancelled through b, so cancelling a must not run the callback
    // a second time.
    a.Cancel();
    EXPECT_EQ(calls, 1);
    int late = 0;
    // Registering on a cancelled token runs the callback during the Register call.
    auto already = linked.Token().Register([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(PlayerLoopTest, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
    std::thread::id ranOn;
    auto body = [&]() -> Task<> {
        co_await SwitchToMainThread();
        ranOn = std::this_thread::get_id();
    };
    auto task = body();
    // The test thread is already the main thread, so the switch continues without waiting for a
    // frame.
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    std::thread worker([&] { loop.loop.Post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // Clearing the id after the join wipes both the coroutine's value and anything written on the
    // worker, so the last check passes only if the posted callback runs inside the frame below.
    ranOn = {};
    loop.Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace landrix
