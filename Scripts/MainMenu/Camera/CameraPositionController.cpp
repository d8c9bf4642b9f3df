/*
 * Places the camera by working with the point it looks at instead of its own position. A wanted
 * position is projected along the view onto the look plane, the hit is pulled into the look box,
 * and the result is projected back onto the movement plane. Initialize must run before the clamped
 * moves, since it sets up both planes and the box.
 */
#include "Scripts/MainMenu/Camera/CameraPositionController.h"

#include "Scripts/MainMenu/Camera/CameraFrustumUtils.h"
#include "Scripts/MainMenu/Camera/CameraLookZone.h"
#include "engine/anim/TransformTweens.h"
#include "engine/math/Ray.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"

namespace landrix {

void CameraPositionController::Initialize(const CameraLookZone& lookZone) {
    _lookBounds = lookZone.GetLookBounds();
    _lookBoundsPlane = Plane(lookZone.LookBoundsNormal().normalized(), _lookBounds.center);
    const Transform* cameraTransform = &CameraTransform();
    // A normal given in camera space is turned into world space once, so later camera rotations do
    // not tilt the movement plane.
    const Vec3 normal = _cameraMovementPlaneNormalSpace == Space::Self
                            ? cameraTransform->TransformDirection(_cameraMovementPlaneNormal)
                            : _cameraMovementPlaneNormal;
    _cameraMovementPlane = Plane(normal.normalized(), cameraTransform->Position());
}

// Read through the camera, so the gestures may ask before the menu has initialized the controller.
Transform& CameraPositionController::CameraTransform() const { return _targetCamera->GetTransform(); }

Vec3 CameraPositionController::CurrentPosition() const { return CameraTransform().Position(); }

Vec3 CameraPositionController::TransformVector(Vec3 vector) const { return CameraTransform().TransformVector(vector); }

Vec3 CameraPositionController::Forward() const { return CameraTransform().Forward(); }

void CameraPositionController::UpdateCameraPositionUnclamped(Vec3 cameraPosition) {
    CameraTransform().SetPosition(cameraPosition);
}

void CameraPositionController::UpdateCameraPositionClamped(Vec3 desiredCameraPosition) {
    CameraTransform().SetPosition(GetClampedCameraPosition(desiredCameraPosition));
}

void CameraPositionController::UpdateCameraPositionToLookAt(Vec3 desiredLookPoint) {
    CameraTransform().SetPosition(GetClampedCameraPositionByLookPoint(desiredLookPoint));
}

Task<> CameraPositionController::UpdateCameraPositionToLookAtAsync(Vec3 desiredLookPoint, float timeSeconds,
                                                                   Ease moveEase) {
    // Only the end point is clamped; the positions in between come straight from the tween.
    const Vec3 target = GetClampedCameraPositionByLookPoint(desiredLookPoint);
    Tween move = TransformTweens::Move(CameraTransform(), target, timeSeconds);
    move.SetEase(moveEase);
    co_await move.AwaitCompletion();
}

Vec3 CameraPositionController::GetClampedCameraPosition(Vec3 desiredCameraPosition) const {
    // For a camera looking straight down from a plane at y = 10 onto a box at y = 0 with x from -5
    // to 5, a wanted (8, 10, 0) looks at (8, 0, 0), is pulled to (5, 0, 0) and becomes (5, 10, 0).
    const Vec3 lookPoint = CameraFrustumUtils::RayToPlanePoint(Ray(desiredCameraPosition, Forward()), _lookBoundsPlane);
    return GetClampedCameraPositionByLookPoint(lookPoint);
}

Vec3 CameraPositionController::GetClampedCameraPositionByLookPoint(Vec3 desiredLookPoint) const {
    if (!_lookBounds.Contains(desiredLookPoint)) desiredLookPoint = _lookBounds.ClosestPoint(desiredLookPoint);
    return CameraFrustumUtils::RayToPlanePoint(Ray(desiredLookPoint, -Forward()), _cameraMovementPlane);
}

}  // namespace landrix
