#pragma once

#include "core/Core/Analytics/AnalyticsValue.h"

namespace landrix {

// User properties handed to the analytics services; the base has none.
class AnalyticsProperties {
public:
    virtual ~AnalyticsProperties() = default;
    virtual AnalyticsParams GetUserProperties() const { return {}; }
};

}  // namespace landrix
