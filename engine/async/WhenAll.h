#pragma once

// Joins of tasks. WhenAll completes after its last input, with the results in argument order, and
// fails with the first failure (in completion order) once every input has ended. WhenAny
// completes with the index of the first input to end.

#include <cstddef>
#include <functional>
#include <optional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"

namespace landrix {

namespace detail {

struct JoinState {
    std::shared_ptr<TaskState<void>> output = std::make_shared<TaskState<void>>();
    std::size_t remaining = 0;
    std::exception_ptr firstError;

    void OneEnded(std::exception_ptr error) {
        if (error && !firstError) firstError = std::move(error);
        if (--remaining > 0) return;
        if (firstError) {
            output->TrySetException(firstError);
        } else {
            output->TrySetResult();
        }
    }
};

template <class T, class Store>
Detached WatchForJoin(Task<T> task, std::shared_ptr<JoinState> join, Store store) {
    std::exception_ptr error;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
        } else {
            store(co_await task);
        }
    } catch (...) {
        error = std::current_exception();
    }
    join->OneEnded(std::move(error));
}

template <class T>
Task<> WhenAllOf(const std::vector<Task<T>>& tasks, std::function<void(std::size_t, T)> store) {
    auto join = std::make_shared<JoinState>();
    join->remaining = tasks.size() + 1;  // one for the setup itself, so no input can finish the join early
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        WatchForJoin(tasks[i], join, [store, i](T value) { store(i, std::move(value)); });
    }
    join->OneEnded(nullptr);
    return Task<>(join->output);
}

Task<> WhenAllVoid(const std::vector<Task<>>& tasks);

}  // namespace detail

Task<> WhenAll(const std::vector<Task<>>& tasks);

template <class... Tasks>
    requires(std::is_same_v<Tasks, Task<>> && ...)
Task<> WhenAll(const Tasks&... tasks) {
    return detail::WhenAllVoid(std::vector<Task<>>{tasks...});
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto results = std::make_shared<std::vector<std::optional<T>>>(tasks.size());
    // A named join, not a temporary inside co_await: g++ 12 would destroy the lambda twice.
    auto joined = detail::WhenAllOf<T>(tasks, [results](std::size_t i, T value) { (*results)[i].emplace(std::move(value)); });
    co_await joined;
    std::vector<T> out;
    out.reserve(results->size());
    for (auto& value : *results) out.push_back(std::move(*value));
    co_return out;
}

template <class... Ts>
    requires(sizeof...(Ts) > 1 && (!std::is_void_v<Ts> && ...))
Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks) {
    auto join = std::make_shared<detail::JoinState>();
    auto results = std::make_shared<std::tuple<std::optional<Ts>...>>();
    join->remaining = sizeof...(Ts) + 1;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (detail::WatchForJoin(tasks, join, [results](Ts value) { std::get<I>(*results).emplace(std::move(value)); }),
         ...);
    }(std::index_sequence_for<Ts...>{});
    join->OneEnded(nullptr);
    co_await Task<>(join->output);
    co_return std::apply([](auto&... values) { return std::tuple<Ts...>(std::move(*values)...); }, *results);
}

Task<int> WhenAny(const std::vector<Task<>>& tasks);

template <class... Tasks>
    requires(sizeof...(Tasks) > 1 && (std::is_same_v<Tasks, Task<>> && ...))
Task<int> WhenAny(const Tasks&... tasks) {
    return WhenAny(std::vector<Task<>>{tasks...});
}

}  // namespace landrix
