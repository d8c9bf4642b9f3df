/*
 * Checks how a coroutine task starts, suspends, finishes and hands its outcome to whoever awaits
 * it. Bodies run at the call up to their first real suspension; from there either a manual frame
 * or a completion source resumes them. Values, exceptions and cancellation then travel through the
 * task to the awaiter, or to the log when the task is forgotten. The last test makes its own loop
 * instead of using the fixture, because it has to destroy the loop while a wait is pending.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Log.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Waits.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class TaskTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
};

TEST_F(TaskTest, CodeBeforeTheFirstSuspensionRunsSynchronously) {
    std::vector<std::string> trace;
    auto body = [&]() -> Task<> {
        trace.push_back("start");
        co_await NextFrame();
        trace.push_back("after frame");
    };
    auto task = body();
    trace.push_back("returned");
    EXPECT_EQ(trace, (std::vector<std::string>{"start", "returned"}));
    EXPECT_FALSE(task.IsCompleted());
    loop.Frame();
    EXPECT_EQ(trace.back(), "after frame");
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesAtOnceWithItsValue) {
    auto inner = []() -> Task<int> { co_return 42; };
    // Awaiting a task that is already done does not suspend, so 42 + 1 is ready without a frame.
    auto outer = [&]() -> Task<int> { co_return co_await inner() + 1; };
    auto task = outer();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 43);
}

TEST_F(TaskTest, AnExceptionInsideReachesTheAwaiter) {
    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    std::string caught;
    auto awaiting = [&]() -> Task<> {
        try {
            co_await failing();
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    auto task = awaiting();
    loop.Frame();
    EXPECT_EQ(caught, "boom");
    // The awaiting body caught the error, so its own task ends as a success.
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(TaskTest, CompletionSourceKeepsTheFirstResult) {
    CompletionSource<int> source;
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(source.GetTask().GetResult(), 1);
}

TEST_F(TaskTest, CompletionSourceResumesEveryAwaiterInOrder) {
    CompletionSource<std::string> source;
    std::vector<std::string> seen;
    auto watch = [&](std::string name) -> Task<> { seen.push_back(name + ":" + co_await source.GetTask()); };
    auto a = watch("a");
    auto b = watch("b");
    EXPECT_TRUE(seen.empty());
    // Both watchers resume inside this call, in the order they began to await; no frame is run.
    source.TrySetResult("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "b:x"}));
}

TEST_F(TaskTest, AnAbandonedCompletionSourceCancelsItsTask) {
    // Declared outside the block so that it outlives the source and can be inspected afterwards.
    Task<int> task;
    {
        CompletionSource<int> source;
        task = source.GetTask();
    }
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(TaskTest, ForgetEndsACancelledTaskSilentlyAndLogsOtherErrorsOnce) {
    LogCapture log;
    CancellationTokenSource cts;
    // The token is a parameter, so the suspended coroutine keeps its own copy after the closure
    // and the temporary token are gone.
    [](CancellationToken token) -> Task<> { co_await Delay(10.0f, token); }(cts.Token()).Forget();
    []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("lost work");
    }()
                .Forget();
    cts.Cancel();
    loop.Frames(3);
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_TRUE(log.Contains(LogType::Exception, "lost work"));
    // A total of one entry shows that the cancelled delay left no message of any type, not just no
    // exception.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(PlayerLoopShutdown, DestroyingTheLoopCancelsPendingWaits) {
    Task<> pending;
    bool cleanedUp = false;
    {
        testing::ManualLoop loop;
        pending = [&]() -> Task<> {
            // The guard takes its pointer before the first suspension. Its destructor therefore
            // does not go through the closure, a temporary that is gone by the time the loop is
            // destroyed.
            struct Cleanup {
                bool* flag;
                explicit Cleanup(bool* f) : flag(f) {}
                ~Cleanup() { *flag = true; }
            } cleanup(&cleanedUp);
            co_await Delay(100.0f);
        }();
        loop.Frames(2);
        EXPECT_FALSE(pending.IsCompleted());
    }
    EXPECT_TRUE(pending.IsCanceled());
    // Cancelling must also unwind the suspended body, so that its local objects are destroyed.
    EXPECT_TRUE(cleanedUp);
}

}  // namespace
}  // namespace landrix
