#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "engine/scene/Transform.h"

namespace landrix::TweenExtensions {

// Jumps a running tween to its end; a finished, killed or paused tween is left alone.
inline void ForceComplete(Tween& tween, bool withCallbacks) {
    if (tween.IsActive() && tween.IsPlaying()) tween.Complete(withCallbacks);
}

// The transform's uniform local scale from one value to another; dies with the transform's object.
inline Tween UniformScale(Transform& transform, float from, float to, float duration, Ease ease) {
    auto set = [&transform](Vec3 scale) { transform.SetLocalScale(scale); };
    Tween scale = Tweens::FromTo<Vec3>(set, Vec3::one * from, Vec3::one * to, duration);
    scale.SetEase(ease);
    return TransformTweens::Bind(scale, transform);
}

}  // namespace landrix::TweenExtensions
