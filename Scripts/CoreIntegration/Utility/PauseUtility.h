#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// The game-wide pause switch with counted blockers. Pause() only raises IsPaused; PauseTimeScale()
// also holds the time scale at 0. When the last blocker of either kind is released, IsPaused
// falls and the time scale returns to the one seen when the utility was first used. Each
// blocker releases once, however often it is disposed.
class PauseUtility {
public:
    static const IReadOnlyReactiveProperty<bool>& IsPaused();

    [[nodiscard]] static Subscription Pause();
    [[nodiscard]] static Subscription PauseTimeScale();
};

}  // namespace landrix
