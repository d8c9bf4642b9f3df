/*
 * Builds the motion of each recipe. The punch is a single engine tween, the scale recipe chains
 * its steps one after another, and the floating recipe runs its move alongside the fades. The
 * results go back to BaseTweenAnimation::Play, which adds the callbacks and the link to the root.
 */
#include "Scripts/CoreIntegration/Tweens/FloatingAnimation.h"
#include "Scripts/CoreIntegration/Tweens/PunchScaleAnimation.h"
#include "Scripts/CoreIntegration/Tweens/ScaleAnimation.h"
#include "Scripts/CoreIntegration/Tweens/TweenExtensions.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace landrix {
namespace {

Tween Alpha(CanvasGroup& group, float from, float to, float duration) {
    // The setter keeps a reference to the group, so the tween is bound to the group and must not
    // outlive it.
    auto set = [&group](float alpha) { group.SetAlpha(alpha); };
    return TransformTweens::Bind(Tweens::FromTo<float>(set, from, to, duration), group);
}

}  // namespace

Tween PunchScaleAnimation::GetTween(Transform& animRoot) const {
    return TransformTweens::PunchScale(animRoot, _scalePunch, _duration, _vibrato, _elasticity);
}

Tween ScaleAnimation::GetTween(Transform& animRoot) const {
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(TweenExtensions::UniformScale(animRoot, _scaleFrom, _scaleTo, _duration, _scaleEase));
    // With a _duration of 0.3 and an interval of 0.5 the sequence lasts 0.8 s, or 1.1 s when it
    // also scales back.
    sequence.AppendInterval(_afterScaleInterval);
    if (_scaleBackAtEnd)
        sequence.Append(TweenExtensions::UniformScale(animRoot, _scaleTo, _scaleFrom, _duration, _scaleBackEase));
    return sequence;
}

Tween FloatingAnimation::GetTween(Transform& animRoot) const {
    Sequence sequence = Tweens::CreateSequence();
    if (_changeOpacity) {
        if (CanvasGroup* group = _canvasGroup.Get()) {
            sequence.Append(Alpha(*group, 0.0f, 1.0f, _indicatorFadeDuration));
            sequence.AppendInterval(_indicatorShowDuration);
            sequence.Append(Alpha(*group, 1.0f, 0.0f, _indicatorFadeDuration));
        }
    }
    // Normalizing makes _speed the distance per second whatever the vector's length: direction (0,
    // 5, 0), speed 2 and duration 3 end 6 units above the position at build time.
    const Vec3 end = animRoot.Position() + _floatDirection.normalized() * _speed * _duration;
    Tween move = TransformTweens::Move(animRoot, end, _duration);
    move.SetEase(_floatEase);
    // Inserted at 0 so the move starts together with the fades; appending it would hold it back
    // until they had ended.
    sequence.Insert(0.0f, move);
    return sequence;
}

}  // namespace landrix
