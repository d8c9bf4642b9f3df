#pragma once

#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// "Resource Collect": one consumed cell credited a resource.
class ResourceCollectEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Resource Collect"};
    static constexpr const char* LEVEL = "level";
    static constexpr const char* RESOURCE = "resource";
    static constexpr const char* AMOUNT = "amount";

    // levelNumber: 1-based; resource: the resource type's member name; amount: the credit.
    ResourceCollectEvent(int levelNumber, const std::string& resource, Decimal amount)
        : AnalyticsEvent(Attribute) {
        AddParam(LEVEL, levelNumber);
        AddParam(RESOURCE, resource);
        AddParam(AMOUNT, amount);
    }
};

}  // namespace landrix
