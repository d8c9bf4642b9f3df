#pragma once

#include "Scripts/CoreIntegration/Tweens/BaseTweenAnimation.h"
#include "engine/anim/Ease.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

class CanvasGroup;

// The root drifts along a direction for the duration; optionally a canvas group fades in, shows
// and fades out meanwhile.
class FloatingAnimation final : public BaseTweenAnimation {
public:
    float _speed = 1.0f;
    Vec3 _floatDirection = Vec3::up;
    Ease _floatEase = Ease::Linear;
    bool _changeOpacity = false;
    Ref<CanvasGroup> _canvasGroup;
    float _indicatorFadeDuration = 0.0f;
    float _indicatorShowDuration = 0.0f;

protected:
    Tween GetTween(Transform& animRoot) const override;
};

}  // namespace landrix
