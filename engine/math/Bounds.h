#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

namespace landrix {

// An axis-aligned box by its centre and half-size (extents).
struct Bounds {
    Vec3 center;
    Vec3 extents;

    Bounds() = default;
    Bounds(Vec3 center, Vec3 size) : center(center), extents(size * 0.5f) {}

    Vec3 size() const { return extents * 2.0f; }
    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    void SetSize(Vec3 size) { extents = size * 0.5f; }
    void SetMinMax(Vec3 min, Vec3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows to include the point or box.
    void Encapsulate(Vec3 point) { SetMinMax(Vec3::Min(min(), point), Vec3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Grows each side by amount / 2.
    void Expand(float amount) { extents += Vec3(amount, amount, amount) * 0.5f; }
    void Expand(Vec3 amount) { extents += amount * 0.5f; }

    // The faces count as inside.
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to `point` (the point itself when inside).
    Vec3 ClosestPoint(Vec3 point) const;
    float SqrDistance(Vec3 point) const { return (ClosestPoint(point) - point).sqrMagnitude(); }
    // Whether the ray meets the box ahead of its origin; distance is where it enters (0 when the origin
    // is inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float ignored;
        return IntersectRay(ray, ignored);
    }
};

inline bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace landrix
