/*
 * Builds the parameter list of an ad watch: enumerations become their member names, and the
 * placement is spread over four parameters of its own. "impressionId" is also the key under which
 * AdRevenueEvent stores its auction id, so the two events can be matched on it.
 */
#pragma once

#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"
#include "core/Core/Analytics/Events/AdWatchMechanicType.h"
#include "core/Core/Analytics/Events/AdWatchResultType.h"
#include "core/Core/Analytics/Events/AdWatchSegmentType.h"
#include "core/Core/Monetization/Advertisement/AdPlacementInfo.h"
#include "core/Utilities/Extensions/EnumExtensions.h"

namespace landrix {

// An ad was shown, or failed to show.
class AdWatchEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Ad Watch"};

    AdWatchEvent(AdWatchResultType result, AdWatchSegmentType segment, const AdPlacementInfo& placement,
                 AdWatchMechanicType mechanic, const std::string& auctionId)
        : AnalyticsEvent(Attribute) {
        AddParam("result", EnumExtensions::ToMemberName(result));
        // Only the segment is lowered, so External is sent as "external" while the result and the
        // mechanic keep their capitals.
        AddParam("type", LowerCase(EnumExtensions::ToMemberName(segment)));
        AddParam("origin", placement.Origin);
        AddParam("item", placement.Item);
        AddParam("demand", placement.Demand);
        AddParam("progress", placement.Progress);
        AddParam("mechanic_type", EnumExtensions::ToMemberName(mechanic));
        AddParam("impressionId", auctionId);
    }

private:
    static std::string LowerCase(std::string text) {
        // Shifts A to Z by hand, which keeps the outcome independent of the locale; other
        // characters pass unchanged.
        for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return text;
    }
};

}  // namespace landrix
