#pragma once

#include <vector>

#include "Scripts/CoreGame/StackelGrid/LandedBuildingInfo.h"

namespace landrix {

// The buildings on the board with their recorded reach, in landing order.
class ILandedBuildingsInfoProvider {
public:
    virtual ~ILandedBuildingsInfoProvider() = default;
    virtual const std::vector<LandedBuildingInfo>& LandedBuildings() const = 0;
};

}  // namespace landrix
