#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace landrix {

// A task completed by hand. Only the first completion counts. Copies share one task; when the
// last copy is gone with the task still pending, the task is cancelled, so its awaiters end
// instead of waiting forever.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _owner(std::make_shared<Owner>()) {}

    Task<T> GetTask() const { return Task<T>(_owner->state); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) const {
        return _owner->state->TrySetResult(std::move(value));
    }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return _owner->state->TrySetResult();
    }
    bool TrySetException(std::exception_ptr error) const { return _owner->state->TrySetException(std::move(error)); }
    bool TrySetCanceled() const { return _owner->state->TrySetCanceled(); }
    bool IsCompleted() const { return _owner->state->IsDone(); }

private:
    struct Owner {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Owner() = default;
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        ~Owner() { state->TrySetCanceled(); }
    };
    std::shared_ptr<Owner> _owner;
};

}  // namespace landrix
