/*
 * Registers text names for four analytics enumerations and for the fields of the analytics
 * configuration and profile records, pairing each member with a string. The enumerations come
 * first, then the driver records, from the nested rule outward to the section that holds them.
 * Everything runs inside one call_once, so the first caller does the work and concurrent callers
 * wait until it has finished.
 */
#include "core/Core/Analytics/AnalyticsTypes.h"

#include <mutex>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/AnalyticsProfile.h"
#include "core/Core/Analytics/Events/AdWatchMechanicType.h"
#include "core/Core/Analytics/Events/AdWatchResultType.h"
#include "core/Core/Analytics/Events/AdWatchSegmentType.h"
#include "core/Core/Analytics/Events/PaymentType.h"
#include "engine/meta/Describe.h"

namespace landrix {

void DescribeAnalyticsTypes() {
    static std::once_flag once;
    // If the lambda throws, call_once leaves the flag unset and the next call runs the whole list
    // again from the first description.
    std::call_once(once, [] {
        // The strings are typed by hand: renaming an enumerator leaves its text unchanged, and a
        // new enumerator has no text until a line is added here.
        Describe<AdWatchResultType>("AdWatchResultType")
            .Value(AdWatchResultType::None, "None")
            .Value(AdWatchResultType::Success, "Success")
            .Value(AdWatchResultType::Aborted, "Aborted")
            .Value(AdWatchResultType::Error, "Error");
        Describe<AdWatchSegmentType>("AdWatchSegmentType")
            .Value(AdWatchSegmentType::None, "None")
            .Value(AdWatchSegmentType::External, "External")
            .Value(AdWatchSegmentType::Internal, "Internal");
        Describe<AdWatchMechanicType>("AdWatchMechanicType")
            .Value(AdWatchMechanicType::None, "None")
            .Value(AdWatchMechanicType::Interstitial, "Interstitial")
            .Value(AdWatchMechanicType::Rewarded, "Rewarded")
            .Value(AdWatchMechanicType::Banner, "Banner");
        Describe<PaymentType>("PaymentType")
            .Value(PaymentType::None, "None")
            .Value(PaymentType::Regular, "Regular")
            .Value(PaymentType::Offer, "Offer")
            .Value(PaymentType::Subscription, "Subscription")
            .Value(PaymentType::Moneybox, "Moneybox")
            .Value(PaymentType::GlobalOffer, "GlobalOffer")
            .Value(PaymentType::Bundle, "Bundle");

        // A nested type is registered under a dotted name, outer type first.
        Describe<AnalyticsDriverConfig::EventData>("AnalyticsDriverConfig.EventData")
            .Field("Name", &AnalyticsDriverConfig::EventData::Name)
            .Field("DisabledParams", &AnalyticsDriverConfig::EventData::DisabledParams)
            .Field("FullyDisabled", &AnalyticsDriverConfig::EventData::FullyDisabled);
        Describe<AnalyticsDriverConfig>("AnalyticsDriverConfig")
            .Field("Enabled", &AnalyticsDriverConfig::Enabled)
            .Field("VerboseLogging", &AnalyticsDriverConfig::VerboseLogging)
            .Field("EventsData", &AnalyticsDriverConfig::EventsData)
            .Field("Properties", &AnalyticsDriverConfig::Properties);
        // Adds no field of its own; the four shared driver fields come through the base
        // description.
        Describe<QuenbylyticConfig>("QuenbylyticConfig").Base<AnalyticsDriverConfig>();
        // The registered name carries the prefix "AttributionDriver.", which the C++ type name
        // lacks, so a lookup by text needs the full form.
        Describe<AttributionConfig>("AttributionDriver.AttributionConfig")
            .Base<AnalyticsDriverConfig>()
            .Field("IsDebug", &AttributionConfig::IsDebug)
            .Field("DevKey", &AttributionConfig::DevKey)
            .Field("AppId", &AttributionConfig::AppId);
        Describe<AnalyticsConfig>("AnalyticsConfig")
            .Base<ConfigSection>()
            .Field("EnableLogging", &AnalyticsConfig::EnableLogging)
            .Field("CloudAnalyticsDriverData", &AnalyticsConfig::CloudAnalyticsDriverData)
            .Field("QuenbylyticDriverData", &AnalyticsConfig::QuenbylyticDriverData)
            .Field("AttributionDriverData", &AnalyticsConfig::AttributionDriverData)
            .Field("ExclusionEvents", &AnalyticsConfig::ExclusionEvents);
        // The only field in this function that is described with NonPublic().
        Describe<AnalyticsProfile>("AnalyticsProfile")
            .Base<ProfileSection>()
            .Field("CompletedUniqueEvents", &AnalyticsProfile::CompletedUniqueEvents, NonPublic());
    });
}

}  // namespace landrix
