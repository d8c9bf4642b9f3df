/*
 * Converts between screen points and a rectangle's local space by casting a ray at the rectangle's
 * plane. The containment test builds on that conversion, so it also holds for rotated rectangles,
 * and a ray that misses the plane counts as outside.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/math/Ray.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"

namespace landrix::RectTransformUtility {

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(Vec3(screenPoint.x, screenPoint.y, 0))
                           : Ray(Vec3(screenPoint.x, screenPoint.y, -100000.0f), Vec3::forward);
    // The direction the normal points in does not matter, because it appears in both halves of the
    // division below and its sign cancels out.
    const Vec3 normal = rect.Rotation() * Vec3::back;
    const Vec3 origin = rect.Position();
    const float facing = Vec3::Dot(ray.direction, normal);
    // Seen edge-on, the plane gives a divisor near 0 and no usable distance.
    if (std::fabs(facing) < 1e-6f) return std::nullopt;
    const float distance = Vec3::Dot(origin - ray.origin, normal) / facing;
    const Vec3 local = rect.InverseTransformPoint(ray.GetPoint(distance));
    return Vec2(local.x, local.y);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world) {
    if (!camera) return Vec2(world.x, world.y);
    const Vec3 screen = camera->WorldToScreenPoint(world);
    return Vec2(screen.x, screen.y);
}

}  // namespace landrix::RectTransformUtility
