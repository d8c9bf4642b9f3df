/*
 * Carries cancellation from sources to tokens through a shared state holding a flag and a list of
 * callbacks. Linked sources and timers reach their target through weak pointers, so neither keeps
 * it alive.
 */
#include "engine/async/CancellationToken.h"

#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

void detail::CancellationState::Cancel() {
    if (canceled) return;
    // Set before the callbacks run, so a nested Cancel() returns at once and a callback registered
    // meanwhile runs immediately.
    canceled = true;
    auto handlers = callbacks;
    handlers->Invoke();
    handlers->Clear();
    links.clear();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->canceled) {
        callback();
        return {};
    }
    return _state->callbacks->Add(std::move(callback));
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<detail::CancellationState> weak = linked._state;
    for (const auto& token : tokens) {
        if (token.IsCancellationRequested()) {
            linked.Cancel();
            // The linked source is already cancelled, so further registrations would have nothing
            // to do.
            break;
        }
        auto registration = token.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        });
        linked._state->links.push_back(std::move(registration));
    }
    return linked;
}

void CancellationTokenSource::CancelAfter(float seconds, DelayType delayType) {
    if (_state->canceled) return;
    // Ends the earlier wait with OperationCanceled, which returns without touching the target:
    // after CancelAfter(1) and then CancelAfter(5), only the 5 seconds count.
    if (_timerStop) _timerStop->Cancel();
    _timerStop = std::make_shared<CancellationTokenSource>();
    std::weak_ptr<detail::CancellationState> weak = _state;
    // The values come in as parameters because a coroutine's frame keeps those, while captures
    // would die with the temporary lambda.
    [](std::weak_ptr<detail::CancellationState> target, Task<> wait) -> detail::Detached {
        try {
            co_await wait;
        } catch (const OperationCanceled&) {
            co_return;
        }
        if (auto state = target.lock()) state->Cancel();
    }(weak, Delay(seconds, delayType, PlayerLoopTiming::Update, _timerStop->Token()));
}

}  // namespace landrix
