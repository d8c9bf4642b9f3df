#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Scripts/CoreGame/GameResources/GoalResourceInfo.h"
#include "core/Core/App/Conditions/BaseStaticConditionData.h"

namespace landrix {

// What a level asks the player to collect: the data of the level's goal condition. LevelIndex only
// names the goal (the level played is chosen by the module arguments); each resource type occurs at
// most once. Its condition id is "level_goal_resources_{LevelIndex}".
class LevelGoalData : public BaseStaticConditionData {
public:
    int LevelIndex = 0;
    std::vector<GoalResourceInfo> ResourceToCollect;

protected:
    std::string GenerateSystemId() const override {
        return fmt::format("level_goal_resources_{0}", LevelIndex);
    }
};

}  // namespace landrix
