/*
 * Registers the base recipe and the three concrete ones under their type names, each with the
 * fields that content can fill. The strings are the names content refers to, so renaming a member
 * in C++ need not change them, while changing a string does affect stored settings.
 */
#include "Scripts/CoreIntegration/Tweens/TweenAnimationTypes.h"

#include "Scripts/CoreIntegration/Tweens/FloatingAnimation.h"
#include "Scripts/CoreIntegration/Tweens/PunchScaleAnimation.h"
#include "Scripts/CoreIntegration/Tweens/ScaleAnimation.h"
#include "engine/meta/Describe.h"

namespace landrix {

void DescribeTweenAnimationTypes() {
    // _duration is described once here; the recipes below take it over through Base instead of
    // listing it again.
    Describe<BaseTweenAnimation>("BaseTweenAnimation").Field("_duration", &BaseTweenAnimation::_duration);
    // The canvas group is not among the described fields. While it is unset, GetTween leaves out
    // the fades even if _changeOpacity is true.
    Describe<FloatingAnimation>("FloatingAnimation")
        .Base<BaseTweenAnimation>()
        .Field("_speed", &FloatingAnimation::_speed)
        .Field("_floatDirection", &FloatingAnimation::_floatDirection)
        .Field("_floatEase", &FloatingAnimation::_floatEase)
        .Field("_changeOpacity", &FloatingAnimation::_changeOpacity)
        .Field("_indicatorFadeDuration", &FloatingAnimation::_indicatorFadeDuration)
        .Field("_indicatorShowDuration", &FloatingAnimation::_indicatorShowDuration);
    Describe<PunchScaleAnimation>("PunchScaleAnimation")
        .Base<BaseTweenAnimation>()
        .Field("_scalePunch", &PunchScaleAnimation::_scalePunch)
        .Field("_vibrato", &PunchScaleAnimation::_vibrato)
        .Field("_elasticity", &PunchScaleAnimation::_elasticity);
    // There is no separate duration for the way back: _duration times each direction.
    Describe<ScaleAnimation>("ScaleAnimation")
        .Base<BaseTweenAnimation>()
        .Field("_scaleFrom", &ScaleAnimation::_scaleFrom)
        .Field("_scaleTo", &ScaleAnimation::_scaleTo)
        .Field("_afterScaleInterval", &ScaleAnimation::_afterScaleInterval)
        .Field("_scaleEase", &ScaleAnimation::_scaleEase)
        .Field("_scaleBackAtEnd", &ScaleAnimation::_scaleBackAtEnd)
        .Field("_scaleBackEase", &ScaleAnimation::_scaleBackEase);
}

}  // namespace landrix
