/*
 * Lets the token and a detached watcher of the task compete to settle one CompletionSource, which
 * the returned task awaits.
 */
#include "engine/async/WithCancellation.h"

#include <exception>

#include "engine/async/CompletionSource.h"

namespace landrix {

Task<> WithCancellation(Task<> task, CancellationToken token) {
    CompletionSource<> ended;
    auto registration = token.Register([ended] { ended.TrySetCanceled(); });
    // State is passed as parameters, which the coroutine frame keeps; captures would die with the
    // temporary closure.
    [](Task<> watched, CompletionSource<> done) -> detail::Detached {
        try {
            co_await watched;
            done.TrySetResult();
        } catch (...) {
            done.TrySetException(std::current_exception());
        }
    }(std::move(task), ended);
    auto waiting = ended.GetTask();
    co_await waiting;
}

}  // namespace landrix
