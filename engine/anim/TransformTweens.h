#pragma once

#include "engine/anim/Tweens.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Transform.h"

namespace landrix {

// Tweens of a transform's placement. Each is made with the transform as its target (so
// `Tweens::Kill(&transform)` stops it) and dies with the transform's object.
class TransformTweens {
public:
    static Tween Move(Transform& transform, Vec3 end, float duration);
    static Tween MoveLocal(Transform& transform, Vec3 end, float duration);
    static Tween Scale(Transform& transform, Vec3 end, float duration);
    static Tween Scale(Transform& transform, float end, float duration) {
        return Scale(transform, Vec3(end, end, end), duration);
    }
    // Through the Euler angles from the current ones to `end`: 360 and more turn that far.
    static Tween Rotate(Transform& transform, Vec3 end, float duration);
    static Tween RotateLocal(Transform& transform, Vec3 end, float duration);
    // The shortest way to the rotation.
    static Tween RotateQuaternion(Transform& transform, Quaternion end, float duration);
    static Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween ShakePosition(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                               bool fadeOut = true);

    // Targets the tween at the component and kills it when the component's object is destroyed.
    template <class C>
    static Tween Bind(Tween tween, C& component) {
        tween.SetTarget(&component).SetLink(component.GetCancellationTokenOnDestroy());
        return tween;
    }
};

}  // namespace landrix
