/*
 * Finds a driver's rule by event name, scanning linearly because the set is ordered by whole
 * rules, not by strings.
 */
#include "core/Core/Analytics/AnalyticsConfig.h"

#include <algorithm>

namespace landrix {

const AnalyticsDriverConfig::EventData* AnalyticsDriverConfig::FindRule(std::string_view name) const {
    auto found = std::find_if(EventsData.begin(), EventsData.end(),
                              [&](const EventData& rule) { return rule.Name == name; });
    // Points into the set, so it is valid only while that rule stays there.
    return found == EventsData.end() ? nullptr : &*found;
}

}  // namespace landrix
