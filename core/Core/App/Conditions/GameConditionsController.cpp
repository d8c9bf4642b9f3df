/*
 * Hands out shared conditions by id and retires them some time after they complete. GetCondition
 * answers from the map of active conditions or asks the factories in turn, then sets up the
 * delayed subscription that ends in Retire. ObserveCondition goes through GetCondition, so
 * observing alone creates and registers a condition. Construct has to supply the factories first,
 * because with an empty list no new condition can be made.
 */
#include "core/Core/App/Conditions/GameConditionsController.h"

#include <utility>

#include "engine/app/Log.h"
#include "engine/meta/TypeName.h"
#include "engine/reactive/Observables.h"

namespace landrix {

GameConditionsController::~GameConditionsController() {
    Dispose();
}

void GameConditionsController::Construct(std::vector<BaseConditionsFactory*> availableFactories) {
    _availableFactories = std::move(availableFactories);
}

std::shared_ptr<const IReadOnlyReactiveProperty<bool>> GameConditionsController::ObserveCondition(
    const IConditionData& data) {
    if (auto condition = GetCondition(data)) return condition->IsCompleted();
    return std::make_shared<ReactiveProperty<bool>>(false);
}

std::shared_ptr<IReadOnlyCondition> GameConditionsController::GetCondition(const IConditionData& data) {
    if (auto it = _activeConditions.find(data.SystemId()); it != _activeConditions.end()) {
        return it->second.Condition;
    }
    auto condition = Create(data);
    if (!condition) {
        Log::Error("Cannot create condition from " + TypeNameOf(typeid(data)) + "!");
        return nullptr;
    }
    // The entry is stored under the condition's own id but looked up by the data's id, so sharing
    // works only while the two are equal.
    const std::string systemId = condition->SystemId();
    const ICondition* key = condition.get();
    auto completed =
        condition->IsCompleted()->AsObservable().Where([](const bool& value) { return value; }).First();
    auto sub =
        Observables::Delay(completed, ConditionDisposeDelay).Subscribe([this, systemId, key](const bool&) {
            Retire(systemId, key);
        });
    _activeConditions[systemId] = ConditionSub{condition, std::move(sub)};
    return condition;
}

std::shared_ptr<ICondition> GameConditionsController::Create(const IConditionData& data) {
    for (auto* factory : _availableFactories) {
        std::shared_ptr<ICondition> instance;
        if (factory->TryCreate(data, instance)) return instance;
    }
    return nullptr;
}

void GameConditionsController::Retire(const std::string& systemId, const ICondition* condition) {
    auto it = _activeConditions.find(systemId);
    // The pointer is only compared: if the id now belongs to a newer condition, a late timer
    // leaves that one alone.
    if (it == _activeConditions.end() || it->second.Condition.get() != condition) return;
    // The entry leaves the map before anything is disposed, so code reached from the disposal no
    // longer finds the retiring condition.
    ConditionSub retired = std::move(it->second);
    _activeConditions.erase(it);
    retired.Sub.Dispose();
    retired.Condition->Dispose();
}

void GameConditionsController::Dispose() {
    // Emptying the member first keeps the loop valid if a disposal calls back into the controller,
    // and makes the destructor's repeated call harmless.
    auto active = std::move(_activeConditions);
    _activeConditions.clear();
    for (auto& [id, entry] : active) {
        entry.Sub.Dispose();
        entry.Condition->Dispose();
    }
}

}  // namespace landrix
