#pragma once

#include <ranges>
#include <utility>

namespace landrix::EnumerableExtensions {

// A lazy sequence that yields element once, every time it is enumerated.
template <class T>
auto SingleElementAsEnumerable(T element) {
    return std::ranges::single_view<T>(std::move(element));
}

}  // namespace landrix::EnumerableExtensions
