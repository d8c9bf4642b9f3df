#pragma once

#include <vector>

#include "engine/math/Vec3.h"
#include "Scripts/CoreGame/Buildings/BuildingData.h"

namespace landrix {

// The buildings of the game.
struct BuildingsConfig {
    std::vector<BuildingData> Buildings;
    // Added to a consumed block's position to give the position reported with its credit (and where
    // its resource hint shows).
    Vec3 ResourceHintViewOffset;

    // The first building of that type; null when there is none.
    const BuildingData* GetBuildingData(ReliefType buildingType) const {
        for (const auto& data : Buildings) {
            if (data.BuildingType == buildingType) return &data;
        }
        return nullptr;
    }
};

}  // namespace landrix
