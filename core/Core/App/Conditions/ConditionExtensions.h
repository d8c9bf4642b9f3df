#pragma once

#include <limits>

#include "core/Core/App/Conditions/GameConditionsController.h"
#include "engine/di/Container.h"

namespace landrix {

class ConditionExtensions {
public:
    // One single controller under its interfaces and its class, disposed after every other
    // disposable of the container (which disposes lower orders first).
    static Binder<GameConditionsController> BindGameConditionsController(Container& container) {
        auto binder = container.BindInterfacesAndSelfTo<GameConditionsController>();
        binder.AsSingle().WithDisposeOrder(std::numeric_limits<int>::max());
        return binder;
    }
};

}  // namespace landrix
