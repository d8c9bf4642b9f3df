#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"

namespace landrix::VectorExtensions {

// Component-wise quotient; a zero component of b gives what float division gives.
inline Vec3 Divide(Vec3 a, Vec3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

// (largest x, largest y) over a list that must not be empty.
inline Vec2Int GetMaxXY(const std::vector<Vec2Int>& vectors) {
    Vec2Int max = vectors.front();
    for (const Vec2Int& each : vectors) {
        max.x = std::max(max.x, each.x);
        max.y = std::max(max.y, each.y);
    }
    return max;
}

}  // namespace landrix::VectorExtensions
