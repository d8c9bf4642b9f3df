#pragma once

#include <map>
#include <string>
#include <vector>

#include "Scripts/CoreGame/GameResources/GoalResourceInfo.h"
#include "Scripts/CoreGame/GameResources/ResourceType.h"
#include "core/Core/Analytics/AnalyticsEvent.h"
#include "engine/math/Decimal.h"

namespace landrix {

// "Level End": a level was won, lost or left.
class LevelEndEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Level End"};
    static constexpr const char* LEVEL_NUMBER = "level";
    static constexpr const char* LEVEL_RESULT = "result";
    static constexpr const char* EXIT_REASON = "reason";
    static constexpr const char* GOAL = "goal";
    static constexpr const char* PROGRESS = "progress";
    static constexpr const char* FIGURES_DROPPED_COUNT = "steps";

    // goal: each resource's required count by member name, in list order (a resource named twice
    // keeps its first place and its last count); progress: the amounts collected, copied now, so
    // a driver that sends later reports the level as it ended.
    LevelEndEvent(int levelNumber, const std::string& levelResult, const std::string& exitReason,
                  const std::vector<GoalResourceInfo>& goal, const std::map<ResourceType, Decimal>& progress,
                  int figuresDroppedCount);
};

}  // namespace landrix
