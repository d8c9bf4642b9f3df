#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec2.h"

namespace landrix::CameraFrustumUtils {

// (width, height) of an orthographic camera's view.
inline Vec2 GetOrthoFrustumSize(float orthographicSize, float aspect) {
    return {2.0f * orthographicSize * aspect, 2.0f * orthographicSize};
}
inline float GetOrthoSizeByFrustum(float height) { return height / 2.0f; }
// (width, height) of a perspective camera's view at a distance; the angle in degrees.
inline Vec2 GetPerspectiveFrustumSize(float fieldOfView, float aspect, float distance) {
    const float height = 2.0f * distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {height * aspect, height};
}
inline float GetFieldOfViewByFrustum(float height, float distance) {
    return 2.0f * std::atan(height / 2.0f / distance) * Mathf::Rad2Deg;
}

// The parameter of the ray's point on the plane: 0 when the ray runs along the plane, negative
// when the plane is behind the origin.
inline float RayToPlaneDistance(const Ray& ray, const Plane& plane) {
    float enter = 0.0f;
    (void)plane.Raycast(ray, enter);
    return enter;
}
inline Vec3 RayToPlanePoint(const Ray& ray, const Plane& plane) { return ray.GetPoint(RayToPlaneDistance(ray, plane)); }

}  // namespace landrix::CameraFrustumUtils
