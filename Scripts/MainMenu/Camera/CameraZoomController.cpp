/*
 * Expresses zoom as the width of the view on the look plane and converts it to an orthographic
 * size or a field of view. The changes, tweened or not, end in UpdateCameraZoom, which records the
 * width and passes the same setting to the synced cameras. Initialize must run first, as it sets
 * the look plane used for distances and the width range used for relative zoom.
 */
#include "Scripts/MainMenu/Camera/CameraZoomController.h"

#include <cmath>
#include <limits>

#include "Scripts/MainMenu/Camera/CameraFrustumUtils.h"
#include "Scripts/MainMenu/Camera/CameraLookZone.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"

namespace landrix {

void CameraZoomController::Initialize(const CameraLookZone& lookZone) {
    _lookBoundsPlane = Plane(lookZone.LookBoundsNormal().normalized(), lookZone.GetLookBounds().center);
    _frustumWidthRange = _maxFrustumWidth - _minFrustumWidth;
    const Camera& camera = *_zoomCamera;
    const float height = camera.Orthographic()
                             ? 2.0f * camera.OrthographicSize()
                             : 2.0f * FrustumDistance() * std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float width = height * camera.Aspect();
    // A starting width inside the limits is only recorded and the camera is left as it is; one
    // outside them is applied at the nearest limit.
    if (width < _minFrustumWidth || width > _maxFrustumWidth) {
        UpdateCameraZoom(ClampWidth(width));
        return;
    }
    _currentFrustumSize = Vec2(width, height);
}

float CameraZoomController::FrustumDistance() const {
    const Transform& camera = _zoomCamera->GetTransform();
    return CameraFrustumUtils::RayToPlaneDistance(Ray(camera.Position(), camera.Forward()), _lookBoundsPlane);
}

float CameraZoomController::ClampWidth(float width) const {
    return Mathf::Clamp(width, _minFrustumWidth, _maxFrustumWidth);
}

void CameraZoomController::UpdateCameraZoom(float clampedFrustumWidth) {
    Camera& camera = *_zoomCamera;
    // The height follows from the width: at aspect 0.5, a width of 10 gives a height of 20, so an
    // orthographic size of 10, or a field of view of 90 degrees at distance 10.
    _currentFrustumSize = Vec2(clampedFrustumWidth, clampedFrustumWidth / camera.Aspect());
    const float height = _currentFrustumSize.y;
    if (camera.Orthographic()) {
        const float size = CameraFrustumUtils::GetOrthoSizeByFrustum(height);
        camera.SetOrthographicSize(size);
        for (const auto& sync : _syncCameras)
            if (Camera* other = sync.Get()) other->SetOrthographicSize(size);
        return;
    }
    const float distance = FrustumDistance();
    // With the plane behind the camera or parallel to its view there is no usable distance to
    // divide by, so the field of view is not touched.
    if (distance <= 0.0f) return;
    const float fieldOfView = CameraFrustumUtils::GetFieldOfViewByFrustum(height, distance);
    camera.SetFieldOfView(fieldOfView);
    for (const auto& sync : _syncCameras)
        if (Camera* other = sync.Get()) other->SetFieldOfView(fieldOfView);
}

void CameraZoomController::ChangeZoom(float normalizedZoomDelta) {
    // The delta is a share of the whole range, and a positive one widens the view. With limits 10
    // and 30, a width of 20 and a delta of 0.25 give 25, while a delta of 1 gives 40, clamped to
    // 30.
    UpdateCameraZoom(ClampWidth(_currentFrustumSize.x + _frustumWidthRange * normalizedZoomDelta));
}

void CameraZoomController::ChangeZoomByWidth(float targetFrustumWidth) { UpdateCameraZoom(ClampWidth(targetFrustumWidth)); }

Task<> CameraZoomController::TweenWidth(float targetWidth, float timeSeconds, Ease zoomEase) {
    // The tween starts from the recorded width, so a new zoom continues from wherever the last one
    // left off.
    auto read = [this] { return _currentFrustumSize.x; };
    auto write = [this](float width) { UpdateCameraZoom(width); };
    Tween zoom = TransformTweens::Bind(Tweens::To<float>(read, write, targetWidth, timeSeconds), *this);
    zoom.SetEase(zoomEase);
    co_await zoom.AwaitCompletion();
}

Task<> CameraZoomController::ChangeZoomByWidthAsync(float targetFrustumWidth, float timeSeconds, Ease zoomEase) {
    return TweenWidth(ClampWidth(targetFrustumWidth), timeSeconds, zoomEase);
}

Task<> CameraZoomController::ChangeZoomAsync(float zoomPercent, float timeSeconds, Ease zoomEase) {
    // Here 0 means the narrowest view and 1 the widest. The value is not clamped, so callers must
    // keep it within that span.
    return TweenWidth(_minFrustumWidth + _frustumWidthRange * zoomPercent, timeSeconds, zoomEase);
}

void CameraZoomController::ZoomToObject(const Bounds& objectBounds) { UpdateCameraZoom(GetObjectWidth(objectBounds)); }

Task<> CameraZoomController::ZoomToObjectAsync(const Bounds& objectBounds, float timeSeconds, Ease zoomEase) {
    return TweenWidth(GetObjectWidth(objectBounds), timeSeconds, zoomEase);
}

float CameraZoomController::GetObjectWidth(const Bounds& objectBounds) const {
    constexpr float smallest = std::numeric_limits<float>::denorm_min();
    const Transform& camera = _zoomCamera->GetTransform();
    const Vec3 right = camera.Right();
    const Vec3 forward = camera.Forward();
    Vec3 size = objectBounds.size();
    // Drops the axes the camera's right vector has no part in, as they add nothing to the width on
    // screen. The negated test also zeroes the size when the component is NaN.
    if (!(std::fabs(right.x) > smallest)) size.x = 0.0f;
    if (!(std::fabs(right.y) > smallest)) size.y = 0.0f;
    if (!(std::fabs(right.z) > smallest)) size.z = 0.0f;
    const float forwardSquared = forward.sqrMagnitude();
    // Removes the part of the size that lies along the view. Looking straight down with right
    // along the x-z diagonal, a box of (3, 2, 4) becomes (3, 0, 4), of length 5, and an offset of
    // 0.2 makes that 6 before clamping.
    if (forwardSquared >= smallest) size = size - forward * (Vec3::Dot(size, forward) / forwardSquared);
    return ClampWidth(size.magnitude() * (1.0f + _zoomToObjectSizeOffset));
}

}  // namespace landrix
