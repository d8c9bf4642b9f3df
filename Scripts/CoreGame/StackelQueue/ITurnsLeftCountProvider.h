#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// The number of figures the player still has, for the turns counter of the level's screen.
class ITurnsLeftCountProvider {
public:
    virtual ~ITurnsLeftCountProvider() = default;
    virtual const IReadOnlyReactiveProperty<int>& TurnsLeft() const = 0;
};

}  // namespace landrix
