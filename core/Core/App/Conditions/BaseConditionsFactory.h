#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "core/Core/App/Conditions/ICondition.h"
#include "core/Core/App/Conditions/IConditionData.h"
#include "engine/di/Container.h"

namespace landrix {

// Makes conditions from their data. A factory lists which condition kind each data class makes;
// conditions are built and injected by the container that injected the factory.
class BaseConditionsFactory {
public:
    using Creator = std::function<std::shared_ptr<ICondition>(Container&)>;
    using InstanceMap = std::unordered_map<std::type_index, Creator>;

    virtual ~BaseConditionsFactory() = default;

    void Construct(Container& instantiator) { _instantiator = &instantiator; }

    // Looks up the data's exact class (not its bases). When it is mapped: makes the condition,
    // initializes it with the data and returns true. Otherwise `instance` is null and the result false.
    bool TryCreate(const IConditionData& data, std::shared_ptr<ICondition>& instance);

protected:
    virtual const InstanceMap& DataToInstanceMap() const = 0;

    // One entry of the map: data of class TData makes a TCondition, whose data class it must be.
    template <class TData, class TCondition>
    static InstanceMap::value_type Map() {
        static_assert(std::is_base_of_v<ICondition, TCondition>, "a mapped class must be a condition");
        static_assert(std::is_same_v<typename TCondition::DataType, TData>,
                      "a data class must map to the condition made from that data class");
        return {std::type_index(typeid(TData)), [](Container& container) -> std::shared_ptr<ICondition> {
                    return std::shared_ptr<TCondition>(container.Instantiate<TCondition>());
                }};
    }

private:
    Container* _instantiator = nullptr;
};

}  // namespace landrix
