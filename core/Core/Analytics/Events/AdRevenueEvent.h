/*
 * Builds the parameter list of an ad's revenue event, all of it in the constructor.
 * CloudAnalyticsDriver recognises the event by its Attribute name and reads "currency",
 * "platform", "demandSource" and "netPayout" back by key, so these strings are shared between the
 * two.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Core/Analytics/AnalyticsEvent.h"
#include "core/Core/Analytics/Events/AdWatchResultType.h"
#include "core/Utilities/Extensions/EnumExtensions.h"

namespace landrix {

// The revenue an ad earned, as the ad network reported it.
class AdRevenueEvent final : public AnalyticsEvent {
public:
    static constexpr AnalyticsEventAttribute Attribute{"Ad Revenue"};

    // revenue and lifetimeRevenue: none when the network reports no value (sent as null);
    // attributionId: the attribution SDK's own id of this installation.
    AdRevenueEvent(AdWatchResultType result, const std::string& adNetwork, std::int32_t index,
                   const std::string& auctionId, std::optional<double> revenue, const std::string& adUnit,
                   const std::string& precision, const std::string& instanceName,
                   const std::string& countryCode, const std::string& instanceId,
                   const std::string& attributionId, const std::string& platform,
                   std::optional<double> lifetimeRevenue)
        : AnalyticsEvent(Attribute) {
        AddParam("result", EnumExtensions::ToMemberName(result));
        AddParam("demandSource", adNetwork);
        AddParam("impressionDepth", index);
        AddParam("impressionId", auctionId);
        // Narrowed to single precision by Single, so 0.01 is stored as roughly 0.0099999998.
        AddParam("netPayout", Single(revenue));
        AddParam("placementType", adUnit);
        AddParam("priceAccuracy", precision);
        AddParam("instanceName", instanceName);
        AddParam("countryCode", countryCode);
        // Fixed, not taken from the caller, so both revenue figures have to be passed in US
        // dollars.
        AddParam("currency", "USD");
        AddParam("instanceId", instanceId);
        AddParam("attribution_id", attributionId);
        AddParam("platform", platform);
        AddParam("lifetimeRevenue", Single(lifetimeRevenue));
    }

private:
    // An absent value stays distinct from an earned zero: none becomes null, while 0.0 becomes the
    // number 0.
    static AnalyticsValue Single(std::optional<double> value) {
        return value ? AnalyticsValue(static_cast<float>(*value)) : AnalyticsValue(nullptr);
    }
};

}  // namespace landrix
