/*
 * Finds the creator for the data's runtime class, then builds and initializes the condition.
 * Unmapped data is refused before the container is needed.
 */
#include "core/Core/App/Conditions/BaseConditionsFactory.h"

#include "engine/di/ContainerException.h"

namespace landrix {

bool BaseConditionsFactory::TryCreate(const IConditionData& data, std::shared_ptr<ICondition>& instance) {
    instance.reset();
    const auto& map = DataToInstanceMap();
    auto it = map.find(std::type_index(typeid(data)));
    if (it == map.end()) return false;
    if (!_instantiator)
        throw ContainerException("A conditions factory must be injected before it creates conditions");
    auto condition = it->second(*_instantiator);
    condition->Initialize(data);
    // Handed over last, so an exception above leaves the caller's pointer null.
    instance = std::move(condition);
    return true;
}

}  // namespace landrix
