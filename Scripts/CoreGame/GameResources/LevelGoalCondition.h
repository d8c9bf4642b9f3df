#pragma once

#include <map>
#include <string>

#include "core/Core/App/Conditions/BaseCondition.h"
#include "engine/reactive/Subscription.h"
#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"

namespace landrix {

// A level's goal: complete once every required resource total has been reached, comparing the
// exact decimal totals (fractions count). It never returns to incomplete; a goal that asks for
// nothing never completes. Made through the level's container, which gives it the level's
// collector; the collector must outlive it.
class LevelGoalCondition final : public BaseCondition<LevelGoalData> {
public:
    using BaseCondition<LevelGoalData>::Initialize;

    void Construct(ResourceCollector& resourceCollector) { _resourceCollector = &resourceCollector; }

protected:
    // Subscribes to the changes of each goal resource; throws std::invalid_argument when the goal
    // names a resource twice.
    void Initialize() override;
    void DisposeInternal() override;
    std::string GetDescription() const override { return "LevelGoalCondition"; }

private:
    void OnResourceAmountChanged(const ResourceChangeData& data);
    void CheckIsAllCollected();

    ResourceCollector* _resourceCollector = nullptr;
    std::map<ResourceType, GoalResourceInfo> _goalResourceInfos;
    std::map<ResourceType, Subscription> _goalObserversDisposables;
    int _resourcesToCollect = 0;
};

}  // namespace landrix
