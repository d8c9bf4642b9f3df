#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Conditions/BaseCondition.h"
#include "core/Core/App/Conditions/CompositeConditionData.h"
#include "engine/reactive/CompositeDisposable.h"

namespace landrix {

class GameConditionsController;

// Any or All of its inner conditions, which it shares with every other user of their ids through
// the controller. An inner element that no factory accepts counts as never complete.
class CompositeCondition : public BaseCondition<CompositeConditionData> {
public:
    void Construct(GameConditionsController& gameConditionsController) {
        _gameConditionsController = &gameConditionsController;
    }

protected:
    // Visits the elements in order; an Any-composite stops at the first inner condition that is
    // complete already.
    void Initialize() override;
    void DisposeInternal() override;
    std::string GetDescription() const override { return "CompositeCondition"; }

private:
    void Evaluate();

    GameConditionsController* _gameConditionsController = nullptr;
    std::vector<std::shared_ptr<IReadOnlyCondition>> _innerConditions;  // null: no factory accepted it
    CompositeDisposable _innerConditionsDisposables;
};

}  // namespace landrix
