/*
 * Holds the parts of the repeat loop that need no template: the pause between attempts and the
 * form for tasks without a result.
 */
#include "core/Utilities/Extensions/AsyncTaskExtensions.h"

namespace landrix {

namespace detail {

Task<> WaitBeforeNextAttempt(ExponentialBackoff* backoff, bool attemptCompletedAtOnce) {
    const std::uint64_t delayMs = backoff ? backoff->NextDelay() : 0;
    if (delayMs > 0) {
        // Milliseconds become seconds with the fraction kept: 1500 gives 1.5.
        return Delay(static_cast<float>(static_cast<double>(delayMs) / 1000.0), DelayType::DeltaTime,
                     PlayerLoopTiming::Update);
    }
    // A back-off delay of 0 also ends up here, so attempts that complete at once still get a frame
    // between them.
    if (attemptCompletedAtOnce) return NextFrame(PlayerLoopTiming::Update);
    return Tasks::CompletedTask();
}

}  // namespace detail

namespace AsyncTaskExtensions {

Task<> RepeatWhile(std::function<Task<>()> task, std::function<bool()> endCondition, CancellationToken token,
                   std::shared_ptr<ExponentialBackoff> backoff) {
    return detail::StartRepeatWhile<void>(std::move(task), std::move(endCondition), std::move(token),
                                          std::move(backoff));
}

}  // namespace AsyncTaskExtensions
}  // namespace landrix
