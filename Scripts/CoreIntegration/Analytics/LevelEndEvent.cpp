/*
 * Assembles the whole event in its constructor: two nested sets keyed by resource name, what was
 * required and what was collected, are filled first and then moved in among the six top-level
 * parameters.
 */
#include "Scripts/CoreIntegration/Analytics/LevelEndEvent.h"

namespace landrix {

LevelEndEvent::LevelEndEvent(int levelNumber, const std::string& levelResult, const std::string& exitReason,
                             const std::vector<GoalResourceInfo>& goal,
                             const std::map<ResourceType, Decimal>& progress, int figuresDroppedCount)
    : AnalyticsEvent(Attribute) {
    AnalyticsParams goalCounts;
    for (const auto& entry : goal) goalCounts.Set(landrix::ToString(entry.Type), entry.Count);
    AnalyticsParams collected;
    // Follows the map's ResourceType order, and includes resources the goal does not name if
    // progress holds them.
    for (const auto& [resource, amount] : progress) collected.Set(landrix::ToString(resource), amount);
    AddParam(LEVEL_NUMBER, levelNumber);
    AddParam(LEVEL_RESULT, levelResult);
    AddParam(EXIT_REASON, exitReason);
    AddParam(GOAL, std::move(goalCounts));
    AddParam(PROGRESS, std::move(collected));
    AddParam(FIGURES_DROPPED_COUNT, figuresDroppedCount);
}

}  // namespace landrix
