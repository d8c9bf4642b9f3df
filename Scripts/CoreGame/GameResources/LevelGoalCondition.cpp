/*
 * Counts down the resources a goal still needs and completes the condition when the count reaches
 * zero. Initialize gives each resource its own filtered subscription; a credit that reaches the
 * required total lowers the count and drops that subscription. Completion is tested only after
 * such a credit.
 */
#include "Scripts/CoreGame/GameResources/LevelGoalCondition.h"

#include <stdexcept>

namespace landrix {

void LevelGoalCondition::Initialize() {
    const auto& goal = Data().ResourceToCollect;
    _resourcesToCollect = static_cast<int>(goal.size());
    for (const auto& info : goal) {
        if (!_goalResourceInfos.try_emplace(info.Type, info).second) {
            throw std::invalid_argument("The level goal names the resource " + std::string(ToString(info.Type)) +
                                        " twice");
        }
        _resourceCollector->InitializeResource(info.Type);
        const ResourceType type = info.Type;
        _goalObserversDisposables.emplace(
            type, _resourceCollector->ResourceChanged()
                      .Where([type](const ResourceChangeData& data) { return data.ResourceType == type; })
                      .Subscribe([this](const ResourceChangeData& data) { OnResourceAmountChanged(data); }));
    }
}

void LevelGoalCondition::DisposeInternal() {
    _goalObserversDisposables.clear();
}

void LevelGoalCondition::OnResourceAmountChanged(const ResourceChangeData& data) {
    const auto& info = _goalResourceInfos.at(data.ResourceType);
    if (data.NewValue < Decimal(info.Count)) return;
    // Each resource may lower the count once: the erase below stops later credits of the same type
    // from being counted again. With Wood 10 and Food 5 the count goes 2, 1, 0.
    --_resourcesToCollect;
    // Dropping the subscription from inside its own delivery is safe: the handler list tolerates it.
    _goalObserversDisposables.erase(data.ResourceType);
    CheckIsAllCollected();
}

void LevelGoalCondition::CheckIsAllCollected() {
    if (_resourcesToCollect <= 0) SetCompleted(true);
}

}  // namespace landrix
