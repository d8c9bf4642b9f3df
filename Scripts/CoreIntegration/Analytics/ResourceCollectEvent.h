#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// "Resource Collect": one consumed cell credited a resource.
class ResourceCollectEvent final : public AnalyticsEvent {
public:
    // levelNumber: 1-based; resource: the resource type's member name; amount: the credit.
    ResourceCollectEvent(int levelNumber, std::string resource, Decimal amount)
        : _level(levelNumber), _resource(std::move(resource)), _amount(amount) {}

    std::string_view EventName() const override { return "Resource Collect"; }
    std::vector<AnalyticsParameter> Parameters() const override {
        return {{"level", _level}, {"resource", _resource}, {"amount", _amount}};
    }

private:
    int _level;
    std::string _resource;
    Decimal _amount;
};

}  // namespace landrix
