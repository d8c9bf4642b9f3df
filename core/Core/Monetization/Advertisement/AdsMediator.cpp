/*
 * Loads an ad through any mediator within a time limit. Two detached coroutines race to settle one
 * shared outcome: one repeats the load, the other waits for the timeout, and the first result
 * stands. A single internal cancellation source stops both, whether the caller cancels, the time
 * runs out or a result is in.
 */
#include "core/Core/Monetization/Advertisement/AdsMediator.h"

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/Utilities/Extensions/AsyncTaskExtensions.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/MainThread.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

namespace {

// Turns each way the repetition can end, exceptions included, into a result, so the waiting caller
// is not left hanging.
detail::Detached SettleRepetition(Task<AdLoadResult> repetition, CompletionSource<AdLoadResult> outcome) {
    try {
        AdLoadResult result = co_await repetition;
        outcome.TrySetResult(std::move(result));
    } catch (const OperationCanceled&) {
        outcome.TrySetResult(AdLoadResult::Canceled());
    } catch (const std::exception& error) {
        outcome.TrySetResult(AdLoadResult::Unexpected(typeid(error).name() + std::string(": ") + error.what()));
    } catch (...) {
        outcome.TrySetResult(AdLoadResult::Unexpected("unknown error"));
    }
}

detail::Detached SettleTimeout(float timeout, CancellationToken internal, CompletionSource<AdLoadResult> outcome,
                       std::shared_ptr<CancellationTokenSource> stop) {
    try {
        co_await Delay(timeout, DelayType::DeltaTime, internal);
        // Only the side that really settled the outcome stops the repetition; if a load result
        // came first, this does nothing.
        if (outcome.TrySetResult(AdLoadResult::Timeout(timeout))) stop->Cancel();
    } catch (const OperationCanceled&) {
    }
}

}  // namespace

Task<AdLoadResult> AdsMediator::LoadInterVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token) {
    // The mediator is captured by reference and used on each repetition, so it must outlive the
    // returned task.
    std::function<Task<AdLoadResult>()> repeater = [&mediator] { return mediator.LoadInterVideoAsync(); };
    return LoadVideoAsync(std::move(repeater), timeout, token);
}

Task<AdLoadResult> AdsMediator::LoadRewardVideoAsync(IAdsMediator& mediator, float timeout, CancellationToken token) {
    std::function<Task<AdLoadResult>()> repeater = [&mediator] { return mediator.LoadRewardVideoAsync(); };
    return LoadVideoAsync(std::move(repeater), timeout, token);
}

Task<AdLoadResult> AdsMediator::LoadVideoAsync(std::function<Task<AdLoadResult>()> repeater, float timeout,
                                               CancellationToken token) {
    auto internal = std::make_shared<CancellationTokenSource>();
    Subscription forward = token.Register([internal] { internal->Cancel(); });
    // Covers a token that was canceled before the registration above.
    if (token.IsCancellationRequested()) internal->Cancel();
    CompletionSource<AdLoadResult> outcome;
    SettleTimeout(timeout, internal->Token(), outcome, internal);
    // If the outcome is already settled, no load is begun.
    if (!outcome.IsCompleted()) {
        auto loaded = [](const AdLoadResult& result) { return result.State == AdLoadState::Loaded; };
        Task<AdLoadResult> repetition = AsyncTaskExtensions::RepeatWhile(repeater, loaded, internal->Token());
        SettleRepetition(std::move(repetition), outcome);
    }
    AdLoadResult result = co_await outcome.GetTask();
    // Stops whichever side lost, so that no timer or further load attempt lingers.
    internal->Cancel();
    co_await SwitchToMainThread();
    co_return result;
}

}  // namespace landrix
