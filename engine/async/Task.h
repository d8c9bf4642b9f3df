#pragma once

// Task<T>: an eager coroutine. It runs synchronously until its first real suspension, keeps its
// outcome in a shared state, and resumes everyone awaiting it when it ends. Awaiting a finished
// task continues at once; its exception (or cancellation) is rethrown to the awaiter.

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/TaskState.h"

namespace landrix {

template <class T = void>
class Task;

namespace detail {

struct FinalAwaiter {
    FinalAwaiter() noexcept {}
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        // The frame is not needed once the outcome is in the state: free it before waking anyone,
        // so the awaiters run with this coroutine's locals already destroyed.
        auto state = std::move(handle.promise().state);
        handle.promise().Commit(*state);
        handle.destroy();
        state->ResumeContinuations();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::exception_ptr pendingError;

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { pendingError = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    std::optional<T> pendingValue;

    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        pendingValue.emplace(std::forward<U>(value));
    }
    void Commit(TaskState<T>& target) {
        if (this->pendingError) {
            target.error = this->pendingError;
            target.status = IsOperationCanceled(target.error) ? TaskStatus::Canceled : TaskStatus::Faulted;
        } else {
            target.value = std::move(pendingValue);
            target.status = TaskStatus::Succeeded;
        }
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() const noexcept {}
    void Commit(TaskState<void>& target) {
        if (pendingError) {
            target.error = pendingError;
            target.status = IsOperationCanceled(target.error) ? TaskStatus::Canceled : TaskStatus::Faulted;
        } else {
            target.status = TaskStatus::Succeeded;
        }
    }
};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    bool await_ready() const noexcept { return !_state || _state->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) { _state->AddContinuation(handle); }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            if (_state) _state->RethrowIfFailed();
        } else {
            _state->RethrowIfFailed();
            if constexpr (std::is_copy_constructible_v<T>) {
                return *_state->value;
            } else {
                return std::move(*_state->value);
            }
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

// Runs a coroutine body with nobody awaiting it; the body handles its own errors.
struct Detached {
    struct promise_type {
        Detached get_return_object() const noexcept { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept;
    };
};

void ReportUnhandled(std::exception_ptr error);

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    // A default Task<> is already complete; a default Task<T> must not be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsCompleted() const { return !_state || _state->IsDone(); }
    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }

    // The outcome of a finished task: its value, or its exception rethrown.
    decltype(auto) GetResult() const {
        if constexpr (std::is_void_v<T>) {
            if (_state) _state->RethrowIfFailed();
        } else {
            _state->RethrowIfFailed();
            return static_cast<const T&>(*_state->value);
        }
    }
    std::exception_ptr Error() const { return _state ? _state->error : nullptr; }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return detail::TaskAwaiter<T>(_state); }

    // Lets the task run on with nobody awaiting it: cancellation ends it silently, any other
    // exception goes to the unhandled-error log once.
    void Forget() const {
        [](Task task) -> detail::Detached {
            try {
                co_await task;
            } catch (const OperationCanceled&) {
            } catch (...) {
                detail::ReportUnhandled(std::current_exception());
            }
        }(*this);
    }

    const std::shared_ptr<State>& SharedState() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

template <class T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() { return Task<void>(this->state); }

namespace Tasks {

inline Task<> CompletedTask() { return Task<>(); }

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<detail::TaskState<std::decay_t<T>>>();
    state->TrySetResult(std::forward<T>(value));
    return Task<std::decay_t<T>>(state);
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetException(std::move(error));
    return Task<T>(state);
}

template <class T = void>
Task<T> FromCanceled() {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetCanceled();
    return Task<T>(state);
}

}  // namespace Tasks
}  // namespace landrix
