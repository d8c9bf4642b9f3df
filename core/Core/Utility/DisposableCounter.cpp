/*
 * Pairs one increment of a reactive counter with one decrement, however often the handle is moved
 * or disposed.
 */
#include "core/Core/Utility/DisposableCounter.h"

#include <utility>

#include "engine/app/Log.h"

namespace landrix {

DisposableCounter::DisposableCounter(ReactiveProperty<int>& counter) : _counter(&counter) {
    _counter->SetValue(_counter->Value() + 1);
}

// The source is marked disposed, so its destructor leaves the counter alone.
DisposableCounter::DisposableCounter(DisposableCounter&& other) noexcept
    : _counter(other._counter), _disposed(std::exchange(other._disposed, true)) {}

DisposableCounter& DisposableCounter::operator=(DisposableCounter&& other) noexcept {
    if (this != &other) {
        // Returns this handle's own unit before its pointer is overwritten.
        Dispose();
        _counter = other._counter;
        _disposed = std::exchange(other._disposed, true);
    }
    return *this;
}

void DisposableCounter::Dispose() {
    if (_disposed) return;
    // Set before the counter changes, so a Dispose reached from within SetValue returns at once.
    _disposed = true;
    if (_counter->Value() <= 0) {
        Log::Error("DisposableCounter - unable to decrease value because it will be negative!");
        return;
    }
    _counter->SetValue(_counter->Value() - 1);
}

}  // namespace landrix
