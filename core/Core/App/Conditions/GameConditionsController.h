#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Core/App/Conditions/BaseConditionsFactory.h"
#include "core/Core/App/Conditions/ICondition.h"
#include "core/Core/App/Conditions/IConditionData.h"
#include "engine/di/IDisposable.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// The registry of active conditions, keyed by id: everybody who asks for the same id shares one
// condition. A condition is made on demand by the first factory of the container that accepts its
// data, and retired one second (scaled frame time) after it completes; a later request makes a
// fresh one. The factories must outlive the controller (they are bound in the same container).
class GameConditionsController : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    static constexpr float ConditionDisposeDelay = 1.0f;

    GameConditionsController() = default;
    GameConditionsController(const GameConditionsController&) = delete;
    GameConditionsController& operator=(const GameConditionsController&) = delete;
    ~GameConditionsController() override;

    void Construct(std::vector<BaseConditionsFactory*> availableFactories);

    // The completion of the condition for `data`. Data that no factory accepts is logged and
    // observed as a value that stays false.
    std::shared_ptr<const IReadOnlyReactiveProperty<bool>> ObserveCondition(const IConditionData& data);
    // The active condition with the data's id, else a new one; null (logged) when no factory
    // accepts the data. What a factory or a condition's set-up throws reaches the caller.
    std::shared_ptr<IReadOnlyCondition> GetCondition(const IConditionData& data);

    // Retires every active condition; pending retirements are dropped.
    void Dispose() override;

private:
    struct ConditionSub {
        std::shared_ptr<ICondition> Condition;
        Subscription Sub;
    };

    std::shared_ptr<ICondition> Create(const IConditionData& data);
    void Retire(const std::string& systemId, const ICondition* condition);

    std::vector<BaseConditionsFactory*> _availableFactories;
    std::unordered_map<std::string, ConditionSub> _activeConditions;
};

}  // namespace landrix
