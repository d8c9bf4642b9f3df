#pragma once

// Repeating an asynchronous operation until an end condition holds or a token cancels, as one task.
//
// The first attempt starts before RepeatWhile returns. The token cancels the returned task the
// moment it fires; the running attempt (or wait) still runs to its end, and then no further attempt
// starts. An attempt that throws, or whose task faults, faults the returned task with that error.
// An attempt that completed at once is followed by a wait of one frame before the next, so a
// series never keeps the main thread busy. Main thread only.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/Utilities/Extensions/ExponentialBackoff.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"

namespace landrix {

namespace detail {

template <class>
struct TaskResultOf {};
template <class T>
struct TaskResultOf<Task<T>> {
    using type = T;
};

// The wait after an attempt that did not end the series: the back-off's delay in scaled time at
// the update phase, not cancellable; or one frame after an attempt that completed at once.
Task<> WaitBeforeNextAttempt(ExponentialBackoff* backoff, bool attemptCompletedAtOnce);

template <class T, class TaskFactory, class EndCondition>
Detached RunRepeatWhile(CompletionSource<T> source, TaskFactory task, EndCondition endCondition,
                        CancellationToken token, std::shared_ptr<ExponentialBackoff> backoff,
                        [[maybe_unused]] Subscription registration) {
    // `registration` (the token's callback) lives in this frame: it goes when the series ends.
    try {
        for (;;) {
            Task<T> attempt = task();
            const bool completedAtOnce = attempt.IsCompleted();
            if constexpr (std::is_void_v<T>) {
                co_await attempt;
                if (token.IsCancellationRequested()) break;
                if (endCondition()) {
                    source.TrySetResult();
                    co_return;
                }
            } else {
                T result = co_await attempt;
                if (token.IsCancellationRequested()) break;
                if (endCondition(std::as_const(result))) {
                    source.TrySetResult(std::move(result));
                    co_return;
                }
            }
            if (backoff || completedAtOnce) {
                Task<> wait = WaitBeforeNextAttempt(backoff.get(), completedAtOnce);
                co_await wait;
                if (token.IsCancellationRequested()) break;
            }
        }
        source.TrySetCanceled();
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
}

template <class T, class TaskFactory, class EndCondition>
Task<T> StartRepeatWhile(TaskFactory task, EndCondition endCondition, CancellationToken token,
                         std::shared_ptr<ExponentialBackoff> backoff) {
    if (token.IsCancellationRequested()) return Tasks::FromCanceled<T>();
    CompletionSource<T> source;
    Subscription registration = token.Register([source] { source.TrySetCanceled(); });
    RunRepeatWhile<T>(source, std::move(task), std::move(endCondition), token, std::move(backoff),
                      std::move(registration));
    return source.GetTask();
}

}  // namespace detail

namespace AsyncTaskExtensions {

// Runs `task` until `endCondition()` holds after an attempt. With a back-off, waits
// backoff->NextDelay() milliseconds of scaled game time between attempts; the back-off is never
// reset here, so a second series continues its count.
Task<> RepeatWhile(std::function<Task<>()> task, std::function<bool()> endCondition, CancellationToken token,
                   std::shared_ptr<ExponentialBackoff> backoff = nullptr);

// Runs `task` until `endCondition(result)` holds, and completes with that result. The next attempt
// follows the previous one without a wait (but for the frame after an attempt that completed at once).
template <class TaskFactory, class EndCondition,
          class T = typename detail::TaskResultOf<std::invoke_result_t<TaskFactory&>>::type>
requires(!std::is_void_v<T> && std::predicate<EndCondition&, const T&>) Task<T> RepeatWhile(
    TaskFactory task, EndCondition endCondition, CancellationToken token) {
    return detail::StartRepeatWhile<T>(std::move(task), std::move(endCondition), std::move(token), nullptr);
}

}  // namespace AsyncTaskExtensions
}  // namespace landrix
