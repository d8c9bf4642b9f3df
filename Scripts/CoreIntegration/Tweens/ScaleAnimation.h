#pragma once

#include "Scripts/CoreIntegration/Tweens/BaseTweenAnimation.h"
#include "engine/anim/Ease.h"

namespace landrix {

// The root's uniform scale from one value to another, a pause, and optionally back again.
class ScaleAnimation final : public BaseTweenAnimation {
public:
    float _scaleFrom = 1.0f;
    float _scaleTo = 1.0f;
    float _afterScaleInterval = 0.0f;
    Ease _scaleEase = Ease::OutQuad;
    bool _scaleBackAtEnd = false;
    Ease _scaleBackEase = Ease::OutQuad;

protected:
    Tween GetTween(Transform& animRoot) const override;
};

}  // namespace landrix
