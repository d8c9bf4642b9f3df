/*
 * Passes analytics events and user properties on to the cloud SDK that CloudSdkInitializer holds.
 * Construct stores the pointers that the other methods use, so it has to run first. InternalLoad
 * then refuses to start unless the initializer is Ready, and SendEvent fetches the SDK from it on
 * each call. SendEvent tests for the two specially mapped events first and gives other events the
 * general treatment.
 */
#include "core/Core/Analytics/Drivers/CloudAnalyticsDriver.h"

#include <stdexcept>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/Events/AdRevenueEvent.h"
#include "core/Core/Analytics/Events/InappPurchaseEvent.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Services/ServiceState.h"
#include "core/Core/CloudSdk/CloudSdkInitializer.h"
#include "engine/sdk/ICloudSdk.h"

namespace landrix {

void CloudAnalyticsDriver::Construct(CloudSdkInitializer& cloudSdk, AnalyticsConfig* config,
                                     PlayedTimeProvider& playedTimeProvider, CommonProfile* commonProfile) {
    ConstructDriver(playedTimeProvider, commonProfile);
    _cloudSdk = &cloudSdk;
    _config = config;
}

// Adds to the base class's list, so the base call must stay or its requirements are lost.
void CloudAnalyticsDriver::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    AnalyticsDriver::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<CloudSdkInitializer>());
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
    requirements.push_back(RequireServiceAttribute::Named("ServerService", false));
}

const AnalyticsDriverConfig* CloudAnalyticsDriver::DriverConfig() const {
    // Points into the configuration object, so the result is valid only as long as that object;
    // null when none was given.
    return _config ? &_config->CloudAnalyticsDriverData : nullptr;
}

Task<> CloudAnalyticsDriver::InternalLoad() {
    // This is a plain function, not a coroutine, so the exception leaves the call itself and not
    // the returned task.
    if (_cloudSdk->State() != ServiceState::Ready)
        throw std::runtime_error(
            "Analytics - can't start because CloudSdk isn't available. CloudSdkInitializer.State: " +
            std::string(ServiceStateExt::Name(_cloudSdk->State())));
    return Tasks::CompletedTask();
}

void CloudAnalyticsDriver::SendEvent(const EventNames& names, const AnalyticsParams& parameters) {
    ICloudSdk& sdk = _cloudSdk->Sdk();
    if (names.Name == AdRevenueEvent::Attribute.Name) {
        // The keys on the right must match those AdRevenueEvent adds; renaming one there breaks
        // this mapping.
        const std::vector<CloudEventParam> impression = {{"currency", parameters.TextOf("currency")},
                                                         {"platform", parameters.TextOf("platform")},
                                                         {"ad_source", parameters.TextOf("demandSource")},
                                                         {"value", parameters.NumberOf("netPayout")}};
        sdk.LogEvent("ad_impression", impression);
        sdk.LogEvent("ad_impression_1", impression);
        return;
    }
    if (names.Name == InappPurchaseEvent::Attribute.Name) {
        // The amount stays a number here, whereas the general path below turns values into text.
        sdk.LogEvent("in_app_purchase_1", {{"AnalyticsParameterCurrency", parameters.TextOf("currencyUser")},
                                           {"AnalyticsParameterValue", parameters.NumberOf("amountUser")}});
        return;
    }
    std::string name = names.Name;
    // "Tutorial Step Complete" goes out as "Tutorial_Step_Complete"; parameter keys are left as
    // they are.
    for (char& c : name) c = c == ' ' ? '_' : c;
    std::vector<CloudEventParam> texts;
    for (const auto& [key, value] : parameters) texts.emplace_back(key, value.ToPlainText());
    sdk.LogEvent(name, texts);
}

void CloudAnalyticsDriver::SetUserProperties(const AnalyticsParams& properties) {
    for (const auto& [name, value] : properties) _cloudSdk->Sdk().SetUserProperty(name, value.ToPlainText());
}

}  // namespace landrix
