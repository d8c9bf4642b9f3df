#pragma once

// Waits on the main frame loop. Each returns a task that completes at the given timing of a later
// pass of the loop, or is cancelled (throwing OperationCanceled to its awaiter) when its token is.

#include <functional>
#include <memory>
#include <utility>

#include "engine/async/DelayType.h"
#include "engine/async/LoopWait.h"

namespace landrix {

// The next pass of the timing, which may still come in this frame.
Task<> Yield(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
// The timing in a later frame than the current one.
Task<> NextFrame(PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> NextFrame(CancellationToken token);
// After the given number of later frames (0 acts as Yield).
Task<> DelayFrame(int frames, PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> DelayFrame(int frames, CancellationToken token);
// After the given seconds on the chosen clock, counted from the frame after the call.
Task<> Delay(float seconds, DelayType delayType = DelayType::DeltaTime,
             PlayerLoopTiming timing = PlayerLoopTiming::Update, CancellationToken token = {});
Task<> Delay(float seconds, CancellationToken token);
Task<> Delay(float seconds, DelayType delayType, CancellationToken token);
// Completes at once when the predicate holds already, else at the first pass where it does.
Task<> WaitUntil(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token);
Task<> WaitWhile(std::function<bool()> predicate, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                 CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token);

namespace detail {
template <class T>
class ValueChangedWait final : public LoopWait<T> {
public:
    ValueChangedWait(std::shared_ptr<TaskState<T>> state, CancellationToken token, std::function<T()> read)
        : LoopWait<T>(std::move(state), std::move(token)), _read(std::move(read)), _initial(_read()) {}

protected:
    bool Step(TaskState<T>& state) override {
        T current = _read();
        if (current == _initial) return true;
        state.TrySetResult(std::move(current));
        return false;
    }

private:
    std::function<T()> _read;
    T _initial;
};
}  // namespace detail

// Completes with the new value once what `read` returns differs from its value at the call.
template <class T>
Task<T> WaitUntilValueChanged(std::function<T()> read, PlayerLoopTiming timing = PlayerLoopTiming::Update,
                              CancellationToken token = {}) {
    return detail::StartLoopWait<detail::ValueChangedWait<T>, T>(timing, std::move(token), std::move(read));
}

}  // namespace landrix
