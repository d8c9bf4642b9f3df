#pragma once

#include "Scripts/CoreIntegration/Tweens/BaseTweenAnimation.h"
#include "engine/math/Vec3.h"

namespace landrix {

// A decaying swing of the root's scale out by the punch and back to where it started.
class PunchScaleAnimation final : public BaseTweenAnimation {
public:
    Vec3 _scalePunch = Vec3::one;
    int _vibrato = 10;
    // 0..1: how far the swing goes back past the start on each rebound.
    float _elasticity = 1.0f;

protected:
    Tween GetTween(Transform& animRoot) const override;
};

}  // namespace landrix
