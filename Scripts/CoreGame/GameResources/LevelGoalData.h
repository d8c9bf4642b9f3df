#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Scripts/CoreGame/GameResources/GoalResourceInfo.h"

namespace landrix {

// What a level asks the player to collect. LevelIndex only names the goal (the level played is
// chosen by the module arguments); each resource type occurs at most once.
struct LevelGoalData {
    int LevelIndex = 0;
    std::vector<GoalResourceInfo> ResourceToCollect;

    // The goal's condition id, "level_goal_resources_{LevelIndex}".
    std::string SystemId() const { return fmt::format("level_goal_resources_{0}", LevelIndex); }
};

}  // namespace landrix
