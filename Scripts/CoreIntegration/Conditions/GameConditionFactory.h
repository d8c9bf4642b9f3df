#pragma once

#include "Scripts/CoreGame/GameResources/LevelGoalCondition.h"
#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "core/Core/App/Conditions/BaseConditionsFactory.h"

namespace landrix {

// The game's conditions: a level's goal. Bound in the level's container, so a goal made through it
// hears that level's resource collector.
class GameConditionFactory final : public BaseConditionsFactory {
protected:
    const InstanceMap& DataToInstanceMap() const override {
        static const InstanceMap map{Map<LevelGoalData, LevelGoalCondition>()};
        return map;
    }
};

}  // namespace landrix
