#pragma once

#include "engine/math/Vec3.h"

namespace landrix {

// A half-line from origin along a unit direction (the direction given is normalised).
struct Ray {
    Vec3 origin;
    Vec3 direction;

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(direction.normalized()) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace landrix
