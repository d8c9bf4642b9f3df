#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// Whether the board is busy with a landing; tutorial steps wait for it to settle.
class IGridProcessing {
public:
    virtual ~IGridProcessing() = default;

    // Landing or stashing; notifies only when the value changes.
    virtual const IReadOnlyReactiveProperty<bool>& IsProcessing() const = 0;
    virtual void SetLandingStatus(bool isLanding) = 0;
    virtual void SetStashingStatus(bool isStashing) = 0;
};

}  // namespace landrix
