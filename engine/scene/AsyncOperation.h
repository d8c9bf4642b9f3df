#pragma once

#include <memory>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

namespace landrix {

// A scene load, unload or asset unload that runs over frames. Awaiting it resumes in the frame
// loop's Update pass where it finished; a failed load rethrows its error to the awaiter.
class AsyncOperation {
public:
    // From 0 to 1; a load stays below 0.9 while loading and reaches 1 when its scene is active.
    float Progress() const { return _state->progress; }
    bool IsDone() const { return _state->done.IsCompleted(); }
    Task<> AsTask() const { return _state->done.GetTask(); }
    auto operator co_await() const { return AsTask().operator co_await(); }

private:
    friend class SceneManager;
    struct State {
        float progress = 0.0f;
        CompletionSource<> done;
    };
    explicit AsyncOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

    std::shared_ptr<State> _state;
};

}  // namespace landrix
