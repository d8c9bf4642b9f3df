#pragma once

#include "engine/anim/Ease.h"
#include "engine/async/Task.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Camera;
class CameraLookZone;
class Transform;

enum class Space { World = 0, Self = 1 };

// Keeps the map camera on its movement plane, looking (along its forward) at a point inside the
// look zone's box. Initialize anchors the plane at the camera's position of that moment.
class CameraPositionController : public Component {
public:
    // Scene content.
    Ref<Camera> _targetCamera;
    Vec3 _cameraMovementPlaneNormal = Vec3::forward;
    Space _cameraMovementPlaneNormalSpace = Space::Self;

    void Initialize(const CameraLookZone& lookZone);

    Vec3 CurrentPosition() const;
    // A local vector of the camera (with its scale) as a world vector.
    Vec3 TransformVector(Vec3 vector) const;

    void UpdateCameraPositionUnclamped(Vec3 cameraPosition);
    void UpdateCameraPositionClamped(Vec3 desiredCameraPosition);
    void UpdateCameraPositionToLookAt(Vec3 desiredLookPoint);
    // Moves the camera to look at the point, over the time with the ease; ends with the move.
    Task<> UpdateCameraPositionToLookAtAsync(Vec3 desiredLookPoint, float timeSeconds, Ease moveEase);

    // The position on the movement plane whose look point is the one this position looks at,
    // moved into the look box.
    Vec3 GetClampedCameraPosition(Vec3 desiredCameraPosition) const;
    // The position on the movement plane that looks at the point, moved into the look box first.
    Vec3 GetClampedCameraPositionByLookPoint(Vec3 desiredLookPoint) const;

private:
    Vec3 Forward() const;
    Transform& CameraTransform() const;

    Plane _cameraMovementPlane;
    Bounds _lookBounds;
    Plane _lookBoundsPlane;
};

}  // namespace landrix
