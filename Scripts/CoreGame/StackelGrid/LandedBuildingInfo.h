#pragma once

#include <vector>

#include "Scripts/CoreGame/StackelGrid/BlockLandedInfo.h"
#include "engine/math/Vec2Int.h"

namespace landrix {

// One landed building cell and the in-board cells of its reach (empty until the terraforming pass
// has checked the building).
struct LandedBuildingInfo {
    explicit LandedBuildingInfo(BlockLandedInfo info) : Info(info) {}

    BlockLandedInfo Info;
    std::vector<Vec2Int> AffectedCoords;
};

}  // namespace landrix
