/*
 * Moves scene decorations. Two of the behaviours add a small turn to the current rotation each
 * frame, while the floating one works out its whole pose from elapsed time. The mover starts one
 * endless tween and then leaves the work to it; the tween's edge callback flips the scale.
 */
#include <cmath>

#include "Artworks/Scripts/MoveAround.h"
#include "Artworks/Scripts/ObjectFloat.h"
#include "Artworks/Scripts/ObjectPingPongMover.h"
#include "Artworks/Scripts/ObjectRotator.h"
#include "engine/anim/TransformTweens.h"
#include "engine/async/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

int AxisIndex(MovementAxis axis) { return static_cast<int>(axis); }
bool IsKnownAxis(MovementAxis axis) { return AxisIndex(axis) >= 0 && AxisIndex(axis) <= 2; }

// Any index other than 0 or 1 falls through to z, so the axis has to pass IsKnownAxis first.
// MirrorScale relies on the check in Start, which comes before the tween that calls it.
float& AxisComponent(Vec3& vector, MovementAxis axis) {
    return AxisIndex(axis) == 0 ? vector.x : AxisIndex(axis) == 1 ? vector.y : vector.z;
}

}  // namespace

void MoveAround::Update() {
    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::AngleAxis(moveSpeed * Time::DeltaTime(), Vec3::up) * transform.Rotation());
}

void ObjectFloat::Start() { initialRotation = GetTransform().LocalRotation(); }

void ObjectFloat::Update() {
    const auto t = static_cast<float>(Time::TimeSinceStart());
    const float x = X ? floatingAmount * std::sin(t * floatingSpeed) * 0.5f : 0.0f;
    // Runs at half the frequency of x and also begins at 0, since cos(PI / 2) is 0. An amount of
    // 10 gives 5 degrees each way on x and 10 on z.
    const float z = Z ? floatingAmount * std::cos(t * floatingSpeed * 0.5f + Mathf::PI / 2.0f) : 0.0f;
    // Building on the stored rotation, not the current one, keeps the sway from drifting.
    GetTransform().SetLocalRotation(Quaternion::Euler(x, 0.0f, z) * initialRotation);
}

void ObjectRotator::Update() {
    Transform& transform = GetTransform();
    const float degrees = rotationSpeed * static_cast<float>(speedModifier) * Time::DeltaTime();
    transform.SetRotation(Quaternion::AngleAxis(degrees, transform.Forward()) * transform.Rotation());
}

void ObjectPingPongMover::Start() {
    Transform& transform = GetTransform();
    _originalPosition = transform.LocalPosition();
    _originalScale = transform.LocalScale();
    if (!IsKnownAxis(axis)) return;
    Vec3 end = _originalPosition;
    AxisComponent(end, axis) += moveDistance;
    _movementTween = TransformTweens::MoveLocal(transform, end, moveDuration);
    _movementTween.SetEase(moveEase).SetLoops(-1, LoopType::Yoyo);
    _movementTween.OnStepComplete([this] {
        if (mirrorScaleAtEdge) MirrorScale();
    });
}

void ObjectPingPongMover::MirrorScale() {
    _direction = -_direction;
    Vec3 scale = _originalScale;
    // A scale of 2 becomes -2 at the first edge and 2 at the next.
    AxisComponent(scale, axis) = std::fabs(AxisComponent(_originalScale, axis)) * static_cast<float>(_direction);
    Tween mirror = TransformTweens::Scale(GetTransform(), scale, mirrorDuration);
    mirror.SetEase(Ease::InOutSine);
}

}  // namespace landrix
