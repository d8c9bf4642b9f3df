#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

namespace landrix {

// A plane of the points p with Dot(normal, p) + distance == 0; the normal is a unit vector.
struct Plane {
    Vec3 normal;
    float distance = 0.0f;

    Plane() = default;
    Plane(Vec3 inNormal, Vec3 inPoint)
        : normal(inNormal.normalized()), distance(-Vec3::Dot(normal, inPoint)) {}
    Plane(Vec3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
    // Through three points; the normal follows the winding a, b, c by Cross(b - a, c - a).
    Plane(Vec3 a, Vec3 b, Vec3 c)
        : normal(Vec3::Cross(b - a, c - a).normalized()), distance(-Vec3::Dot(normal, a)) {}

    Plane flipped() const { return {-normal, -distance}; }
    void Flip() { *this = flipped(); }

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(Vec3 point) const { return Vec3::Dot(normal, point) + distance; }
    bool GetSide(Vec3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(Vec3 a, Vec3 b) const {
        float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
        return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
    }
    Vec3 ClosestPointOnPlane(Vec3 point) const { return point - normal * GetDistanceToPoint(point); }

    // Where the ray meets the plane: enter is the distance along the ray (negative when the plane is
    // behind the origin) and the result says whether it lies ahead. A ray parallel to the plane gives
    // false with enter 0.
    bool Raycast(const Ray& ray, float& enter) const {
        float vdot = Vec3::Dot(ray.direction, normal);
        float ndot = -Vec3::Dot(ray.origin, normal) - distance;
        if (Mathf::Approximately(vdot, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0.0f;
    }
};

}  // namespace landrix
