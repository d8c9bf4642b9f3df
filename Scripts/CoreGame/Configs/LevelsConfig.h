#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/LevelData.h"

namespace landrix {

// The levels of the game in play order (index = level index) and what they share.
struct LevelsConfig {
    // Catalog key of the tutorial context made when level 0's game cycle begins.
    std::string TutorialContextPrefab;
    std::vector<LevelData> Levels;
    // The share of each level reward a lost level still pays, 0 to 1.
    float LoseRewardSavePercent = 0.0f;
};

}  // namespace landrix
