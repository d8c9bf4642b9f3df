#pragma once

#include <vector>

#include "Scripts/CoreGame/Buildings/BuildingData.h"

namespace landrix {

// The buildings of the game.
struct BuildingsConfig {
    std::vector<BuildingData> Buildings;

    // The first building of that type; null when there is none.
    const BuildingData* GetBuildingData(ReliefType buildingType) const {
        for (const auto& data : Buildings) {
            if (data.BuildingType == buildingType) return &data;
        }
        return nullptr;
    }
};

}  // namespace landrix
