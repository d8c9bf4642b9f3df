#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

// An area of the UI to highlight or point at: its centre in the game UI root's space and its size
// in UI units.
struct ClickArea {
    ClickArea(Vec3 center, Vec2 size) : Center(center), Size(size) {}

    Vec3 Center;
    Vec2 Size;
};

}  // namespace landrix
