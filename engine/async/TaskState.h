/*
 * Holds a task's outcome and wakes the coroutines suspended on it. The outcome is settled once: a
 * TrySet method stores the error or value, changes the status and then resumes the waiters, while
 * later attempts return false. No lock guards these steps, so settling and awaiting need one
 * thread or outside synchronisation.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "engine/async/OperationCanceled.h"

namespace landrix {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// What a task shares with those awaiting it: its outcome and the coroutines to resume when it ends.
struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    // Nearly every task has one awaiter: it is kept inline, any further ones in the vector.
    std::coroutine_handle<> continuation;
    std::vector<std::coroutine_handle<>> moreContinuations;

    bool IsDone() const { return status != TaskStatus::Pending; }

    bool TrySetException(std::exception_ptr e) {
        if (IsDone()) return false;
        error = std::move(e);
        status = IsOperationCanceled(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
        ResumeContinuations();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    // Call this only while the task is pending: a handle added after the waiters were resumed
    // stays suspended. TaskAwaiter keeps to this by testing IsDone in await_ready.
    void AddContinuation(std::coroutine_handle<> handle) {
        if (!continuation) {
            continuation = handle;
        } else {
            moreContinuations.push_back(handle);
        }
    }

    void ResumeContinuations() {
        // The handles move to locals before the first resume, since a resumed coroutine may
        // release the last reference to this state. Waiters run in the order they were added.
        auto first = std::exchange(continuation, nullptr);
        auto more = std::move(moreContinuations);
        moreContinuations.clear();
        if (first) first.resume();
        for (auto handle : more) handle.resume();
    }

    void RethrowIfFailed() const {
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;

    bool TrySetResult(T v) {
        if (IsDone()) return false;
        value.emplace(std::move(v));
        status = TaskStatus::Succeeded;
        ResumeContinuations();
        return true;
    }
};

template <>
struct TaskState<void> : TaskStateBase {
    bool TrySetResult() {
        if (IsDone()) return false;
        status = TaskStatus::Succeeded;
        ResumeContinuations();
        return true;
    }
};

}  // namespace detail
}  // namespace landrix
