#pragma once

#include <string>
#include <vector>

#include "core/Core/Analytics/IAnalyticsService.h"

namespace landrix::testing {

// An analytics hub that keeps every event it is given, as its wire name and parameters.
class RecordingAnalytics final : public IAnalyticsService {
public:
    struct Logged {
        std::string Name;
        AnalyticsParams Parameters;
        bool operator==(const Logged&) const = default;
    };

    void LogEvent(const AnalyticsEvent& analyticsEvent) override {
        Events.push_back({analyticsEvent.Names().Name, analyticsEvent.GetParams()});
    }

    // How many events of that wire name were logged.
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& logged : Events) count += logged.Name == name ? 1 : 0;
        return count;
    }

    std::vector<Logged> Events;
};

}  // namespace landrix::testing
