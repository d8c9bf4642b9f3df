#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// Holds one unit of a counter for as long as it lives: adds 1 when made, takes it back on the first
// Dispose (or at destruction). The counter must outlive the handle. Move-only.
class DisposableCounter {
public:
    explicit DisposableCounter(ReactiveProperty<int>& counter);
    DisposableCounter(DisposableCounter&& other) noexcept;
    DisposableCounter& operator=(DisposableCounter&& other) noexcept;
    DisposableCounter(const DisposableCounter&) = delete;
    DisposableCounter& operator=(const DisposableCounter&) = delete;
    ~DisposableCounter() { Dispose(); }

    // A counter that is 0 or less by then is logged and left as it is.
    void Dispose();

private:
    ReactiveProperty<int>* _counter;
    bool _disposed = false;
};

}  // namespace landrix
