#pragma once

#include <cstddef>
#include <deque>

#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// A first-in-first-out queue whose length can be watched: Count always equals the number of stored
// elements.
template <class T>
class ReactiveQueue {
public:
    ReactiveQueue() = default;

    const std::deque<T>& RawQueue() const { return _rawQueue; }
    const IReadOnlyReactiveProperty<int>& Count() const { return _count; }

    void Enqueue(T item) {
        _rawQueue.push_back(std::move(item));
        UpdateReactiveProperties();
    }
    // The front element; the queue must not be empty.
    T Dequeue() {
        T front = std::move(_rawQueue.front());
        _rawQueue.pop_front();
        UpdateReactiveProperties();
        return front;
    }
    // The most recently enqueued element, when there is one.
    bool TryPeekLast(T& result) const {
        if (_rawQueue.empty()) {
            result = T{};
            return false;
        }
        result = _rawQueue.back();
        return true;
    }

private:
    void UpdateReactiveProperties() { _count.SetValue(static_cast<int>(_rawQueue.size())); }

    std::deque<T> _rawQueue;
    ReactiveProperty<int> _count{0};
};

}  // namespace landrix
