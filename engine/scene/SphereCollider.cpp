/*
 * Places a sphere in the world through its object's transform and tests rays against it; the
 * bounds and the ray test share one world centre and radius, recomputed on each call.
 */
#include "engine/scene/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace landrix {

Vec3 SphereCollider::WorldCenter() const {
    return GetTransform().TransformPoint(_center);
}

float SphereCollider::WorldRadius() const {
    const Vec3 scale = GetTransform().LossyScale();
    return std::abs(_radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Bounds SphereCollider::GetBounds() const {
    const float diameter = WorldRadius() * 2.0f;
    return Bounds(WorldCenter(), Vec3(diameter, diameter, diameter));
}

// Solves t*t + 2*b*t + c = 0 for the nearer root, which is a distance only for a unit-length
// direction. From (0,0,-5) along +z at a radius 0.5 sphere on the origin, b = -5, c = 24.75 and
// the distance is 4.5. On a miss, hit stays untouched.
bool SphereCollider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Vec3 center = WorldCenter();
    const float radius = WorldRadius();
    const Vec3 toOrigin = ray.origin - center;
    const float c = toOrigin.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = Vec3::Dot(toOrigin, ray.direction);
    const float discriminant = b * b - c;
    if (b > 0.0f || discriminant < 0.0f) return false;
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return false;
    hit.point = ray.GetPoint(distance);
    hit.normal = (hit.point - center).normalized();
    hit.distance = distance;
    hit.collider = const_cast<SphereCollider*>(this);
    return true;
}

}  // namespace landrix
