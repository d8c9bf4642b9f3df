#pragma once

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// The total played time reached 30 minutes.
class RetentionHalfHourEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Retention 30 min"};

    RetentionHalfHourEvent() : AnalyticsEvent(Attribute) {}
};

}  // namespace landrix
