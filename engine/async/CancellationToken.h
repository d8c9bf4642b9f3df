#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/async/DelayType.h"
#include "engine/reactive/HandlerList.h"

namespace landrix {

namespace detail {
struct CancellationState {
    bool canceled = false;
    std::shared_ptr<HandlerList<>> callbacks = std::make_shared<HandlerList<>>();
    std::vector<Subscription> links;  // registrations on the tokens this one is linked to
    void Cancel();
};
}  // namespace detail

// A view of a cancellation source. The default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return _state && _state->canceled; }
    bool CanBeCanceled() const { return _state != nullptr; }
    void ThrowIfCancellationRequested() const;

    // Calls back once, when the source cancels; at once if it already has.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;

    // A source that cancels when any of the given tokens does (or already has).
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const { return _state->canceled; }
    void Cancel() { _state->Cancel(); }

    // Cancels after the given time on the frame loop; a later call replaces the earlier timer.
    void CancelAfter(float seconds, DelayType delayType = DelayType::DeltaTime);

private:
    std::shared_ptr<detail::CancellationState> _state;
    std::shared_ptr<CancellationTokenSource> _timerStop;
};

}  // namespace landrix
