#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/PlayerLoop.h"
#include "engine/async/Task.h"

namespace landrix::detail {

// A wait on the frame loop that completes a task state: stepped every frame at its timing,
// cancelled when its token is (observed at the next step) or when the loop shuts down.
template <class T = void>
class LoopWait : public IPlayerLoopItem {
public:
    LoopWait(std::shared_ptr<TaskState<T>> state, CancellationToken token)
        : _state(std::move(state)), _token(std::move(token)) {}

    bool MoveNext() final {
        if (_state->IsDone()) return false;
        if (_token.IsCancellationRequested()) {
            _state->TrySetCanceled();
            return false;
        }
        try {
            return Step(*_state);
        } catch (...) {
            _state->TrySetException(std::current_exception());
            return false;
        }
    }
    void Abort() final { _state->TrySetCanceled(); }

protected:
    // One frame's step; returns false once it completed the state.
    virtual bool Step(TaskState<T>& state) = 0;

private:
    std::shared_ptr<TaskState<T>> _state;
    CancellationToken _token;
};

// Starts a wait on the main loop and hands out its task; a token cancelled already gives a
// cancelled task without touching the loop.
template <class Wait, class T = void, class... Args>
Task<T> StartLoopWait(PlayerLoopTiming timing, CancellationToken token, Args&&... args) {
    auto state = std::make_shared<TaskState<T>>();
    if (token.IsCancellationRequested()) {
        state->TrySetCanceled();
        return Task<T>(state);
    }
    PlayerLoop::Main().AddItem(timing, std::make_unique<Wait>(state, std::move(token), std::forward<Args>(args)...));
    return Task<T>(state);
}

}  // namespace landrix::detail
