/*
 * Makes each tween from a getter and a setter on the transform, then passes it through Bind. The
 * lambdas hold the transform by reference, so the tween must not outlive it; the link that Bind
 * sets to the object's destruction ensures that. A new tween here needs the same wrapping.
 */
#include "engine/anim/TransformTweens.h"

namespace landrix {

// Works on the world position, so the end value is not relative to a parent as it is in MoveLocal.
Tween TransformTweens::Move(Transform& t, Vec3 end, float duration) {
    return Bind(Tweens::To([&t] { return t.Position(); }, [&t](Vec3 v) { t.SetPosition(v); }, end, duration),
                t);
}

Tween TransformTweens::MoveLocal(Transform& t, Vec3 end, float duration) {
    return Bind(Tweens::To([&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); }, end,
                           duration),
                t);
}

Tween TransformTweens::Scale(Transform& t, Vec3 end, float duration) {
    return Bind(
        Tweens::To([&t] { return t.LocalScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, end, duration), t);
}

// Interpolates the angles as plain numbers: from 350 to 10 it turns back through 340 degrees,
// where RotateQuaternion turns 20.
Tween TransformTweens::Rotate(Transform& t, Vec3 end, float duration) {
    return Bind(
        Tweens::To([&t] { return t.EulerAngles(); }, [&t](Vec3 v) { t.SetEulerAngles(v); }, end, duration),
        t);
}

Tween TransformTweens::RotateLocal(Transform& t, Vec3 end, float duration) {
    return Bind(Tweens::To([&t] { return t.LocalEulerAngles(); }, [&t](Vec3 v) { t.SetLocalEulerAngles(v); },
                           end, duration),
                t);
}

Tween TransformTweens::RotateQuaternion(Transform& t, Quaternion end, float duration) {
    return Bind(
        Tweens::To([&t] { return t.Rotation(); }, [&t](Quaternion q) { t.SetRotation(q); }, end, duration),
        t);
}

// With vibrato 10, the eased fraction 0.05 gives 0.95 of the punch, and 0.15 gives -0.85 times the
// elasticity. The scale ends where it was when the tween started.
Tween TransformTweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Bind(Tweens::Punch([&t] { return t.LocalScale(); }, [&t](Vec3 v) { t.SetLocalScale(v); }, punch,
                              duration, vibrato, elasticity),
                t);
}

Tween TransformTweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato,
                                     float elasticity) {
    return Bind(Tweens::Punch([&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); },
                              punch, duration, vibrato, elasticity),
                t);
}

// Vibrato is a rate here, not a total as in the punches: 10 over 0.5 seconds gives 5 moves through
// 4 random offsets, the first faded to 0.8 of its size when fadeOut is set.
Tween TransformTweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, bool fadeOut) {
    return Bind(Tweens::Shake([&t] { return t.LocalPosition(); }, [&t](Vec3 v) { t.SetLocalPosition(v); },
                              duration, strength, vibrato, fadeOut),
                t);
}

}  // namespace landrix
