#pragma once

#include <optional>

#include "engine/math/Vec3.h"

namespace landrix {

// Where a dragged figure would land: no position when it is a cell or more off the board, and
// whether every cell under it is empty.
struct LandPositionData {
    std::optional<Vec3> Position;
    bool HasEnoughSpaceForLanding = false;
};

}  // namespace landrix
