/*
 * Joins void tasks by starting a detached watcher on each and returning a task over one shared
 * output.
 */
#include "engine/async/WhenAll.h"

namespace landrix {

Task<> detail::WhenAllVoid(const std::vector<Task<>>& tasks) {
    auto join = std::make_shared<JoinState>();
    // The extra count is released after the loop. Two finished inputs take it from 3 to 1 and the
    // last OneEnded reaches 0; an empty list completes at once.
    join->remaining = tasks.size() + 1;
    for (const auto& task : tasks) WatchForJoin(task, join, nullptr);
    join->OneEnded(nullptr);
    return Task<>(join->output);
}

Task<> WhenAll(const std::vector<Task<>>& tasks) { return detail::WhenAllVoid(tasks); }

Task<int> WhenAny(const std::vector<Task<>>& tasks) {
    auto output = std::make_shared<detail::TaskState<int>>();
    for (std::size_t i = 0; i < tasks.size() && !output->IsDone(); ++i) {
        [](Task<> task, std::shared_ptr<detail::TaskState<int>> out, int index) -> detail::Detached {
            try {
                co_await task;
            } catch (...) {
                // A failure or cancellation also counts as ending first, and then replaces the
                // index.
                out->TrySetException(std::current_exception());
                co_return;
            }
            out->TrySetResult(index);
        }(tasks[i], output, static_cast<int>(i));
    }
    return Task<int>(output);
}

}  // namespace landrix
