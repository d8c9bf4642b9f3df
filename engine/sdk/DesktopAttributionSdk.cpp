/*
 * Records attribution calls as JSON entries in a log, one for each call, and does nothing else
 * with them. Parameter lists become nested objects.
 */
#include "engine/sdk/DesktopAttributionSdk.h"

namespace landrix {

namespace {

nlohmann::ordered_json Object(const SdkTextParams& values) {
    // Starts as an explicit object because a default JSON value is null: with no parameters the
    // log then shows {} rather than null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [name, value] : values) object[name] = value;
    return object;
}

}  // namespace

void DesktopAttributionSdk::SetIsDebug(bool isDebug) {
    _log.Append({{"call", "setIsDebug"}, {"isDebug", isDebug}});
}

void DesktopAttributionSdk::SetCustomerUserId(const std::string& userId) {
    _log.Append({{"call", "setCustomerUserId"}, {"userId", userId}});
}

void DesktopAttributionSdk::InitSdk(const std::string& devKey, const std::string& appId) {
    // The entry holds a true or false in place of the key, false when the key is empty.
    _log.Append({{"call", "initSdk"}, {"devKeyGiven", !devKey.empty()}, {"appId", appId}});
}

void DesktopAttributionSdk::StartSdk() {
    _log.Append({{"call", "startSdk"}});
}

void DesktopAttributionSdk::SendEvent(const std::string& name, const SdkTextParams& values) {
    _log.Append({{"call", "sendEvent"}, {"name", name}, {"values", Object(values)}});
}

void DesktopAttributionSdk::LogAdRevenue(const AttributionAdRevenue& revenue) {
    // The additional parameters stay in an object of their own, so one named "currency" cannot
    // collide with the fixed field of that name.
    _log.Append({{"call", "logAdRevenue"},
                 {"monetizationNetwork", revenue.MonetizationNetwork},
                 {"mediationNetwork", revenue.MediationNetwork},
                 {"currency", revenue.Currency},
                 {"revenue", revenue.Revenue},
                 {"additionalParameters", Object(revenue.AdditionalParameters)}});
}

}  // namespace landrix
