/*
 * Carries analytics events to the attribution SDK. Construct stores the pointers that everything
 * else uses, InternalLoad configures and starts the SDK, and SendEvent then splits the traffic: ad
 * revenue goes out as a typed report, anything else as a named event with text values. Filtering,
 * consent and queueing happen in the base class before SendEvent is reached.
 */
#include "core/Core/Analytics/Drivers/AttributionDriver.h"

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/Events/AdRevenueEvent.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/Info/BuildInfo.h"
#include "engine/sdk/IAttributionSdk.h"

namespace landrix {

void AttributionDriver::Construct(AnalyticsConfig& config, UserInfo& userInfo,
                                  PlayedTimeProvider& playedTimeProvider, IAttributionSdk& sdk,
                                  CommonProfile* commonProfile) {
    ConstructDriver(playedTimeProvider, commonProfile);
    _config = &config;
    _userInfo = &userInfo;
    _sdk = &sdk;
}

void AttributionDriver::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    AnalyticsDriver::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
    requirements.push_back(RequireServiceAttribute::Named("ServerService", false));
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
}

// Before Construct this gives null, which the base treats like a disabled driver.
const AnalyticsDriverConfig* AttributionDriver::DriverConfig() const {
    return _config ? &_config->AttributionDriverData : nullptr;
}

Task<> AttributionDriver::InternalLoad() {
    const AttributionConfig& config = _config->AttributionDriverData;
    const BuildEnvironment environment = _environment.value_or(BuildInfo::Environment());
    // Debug needs both a non-release build and the configured flag, so a release build ignores
    // IsDebug.
    _sdk->SetIsDebug(environment != BuildEnvironment::Release && config.IsDebug);
    _sdk->SetCustomerUserId(_userInfo->Id());
    _sdk->InitSdk(config.DevKey.value_or(""), config.AppId.value_or(""));
    _sdk->StartSdk();
    // The steps above run synchronously, so the task returned is already complete.
    return Tasks::CompletedTask();
}

void AttributionDriver::SendEvent(const EventNames& names, const AnalyticsParams& parameters) {
    // Matched on the event's own name, while ordinary events are sent under the override name.
    if (names.Name == AdRevenueEvent::Attribute.Name) {
        AttributionAdRevenue revenue;
        revenue.MonetizationNetwork = parameters.TextOf("demandSource");
        // A parameter that is missing, or disabled by a rule of this driver, reads as 0 here and
        // as an empty text in the fields around it.
        revenue.Revenue = parameters.NumberOf("netPayout");
        revenue.Currency = parameters.TextOf("currency");
        revenue.MediationNetwork = std::string(MediationNetwork);
        // All parameters are repeated here, including those read above, and as JSON: a currency of
        // USD arrives with quotes, whereas the ordinary events below send it without.
        for (const auto& [name, value] : parameters)
            revenue.AdditionalParameters.emplace_back(name, value.ToJsonText());
        _sdk->LogAdRevenue(revenue);
        return;
    }
    SdkTextParams values;
    for (const auto& [name, value] : parameters) values.emplace_back(name, value.ToPlainText());
    _sdk->SendEvent(names.OverrideName, values);
}

}  // namespace landrix
