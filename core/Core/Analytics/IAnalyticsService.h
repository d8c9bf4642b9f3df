#pragma once

#include "core/Core/Analytics/AnalyticsEvent.h"

namespace landrix {

// The analytics hub as its callers reach it.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // Sends the event to every enabled driver, unless the configuration excludes it or it is a
    // unique event already sent; nothing is reported back to the caller.
    virtual void LogEvent(const AnalyticsEvent& analyticsEvent) = 0;
};

}  // namespace landrix
