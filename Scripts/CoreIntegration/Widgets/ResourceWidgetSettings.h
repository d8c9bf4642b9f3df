#pragma once

#include <memory>

#include "Scripts/CoreIntegration/Tweens/BaseTweenAnimation.h"

namespace landrix {

// How a counter shows its changes.
struct ResourceWidgetSettings {
    // Play the add or remove animation on the counter.
    bool AnimateWidget = false;
    // Fly a hint of each gain to the counter.
    bool FlyToWidget = false;
    // The hint pauses at the screen centre on its way.
    bool FlyToCenterScreenMidStep = false;
    bool PlaySoundOnFlyTargetReached = false;
    // Hide the counter while its value is 0.
    bool HideWhenZero = false;
    std::shared_ptr<BaseTweenAnimation> WidgetAddAnimation;
    std::shared_ptr<BaseTweenAnimation> WidgetRemoveAnimation;
    // Share (0..1) of the animation's duration at which the number changes.
    float TextUpdateAnimationPosition = 0.5f;
};

}  // namespace landrix
