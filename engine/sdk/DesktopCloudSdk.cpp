/*
 * Records cloud calls instead of sending them. Each analytics, crash and messaging setter builds
 * one JSON object whose "call" entry names the operation and hands it to the shared call log. The
 * dependency check touches no log and only reports the status given at construction.
 */
#include "engine/sdk/DesktopCloudSdk.h"

#include <variant>

namespace landrix {

std::string_view ToString(CloudDependencyStatus status) {
    switch (status) {
        case CloudDependencyStatus::Available:
            return "Available";
        case CloudDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case CloudDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case CloudDependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case CloudDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as an integer cast to the type; it
    // then reads as the catch-all status.
    return "UnavailableOther";
}

Task<CloudDependencyStatus> DesktopCloudSdk::CheckAndFixDependencies() {
    co_return _status;
}

void DesktopCloudSdk::SetAnalyticsCollectionEnabled(bool enabled) {
    _log.Append({{"call", "setAnalyticsCollectionEnabled"}, {"enabled", enabled}});
}

void DesktopCloudSdk::SetAnalyticsUserId(const std::string& userId) {
    _log.Append({{"call", "setAnalyticsUserId"}, {"userId", userId}});
}

void DesktopCloudSdk::LogEvent(const std::string& name, const std::vector<CloudEventParam>& parameters) {
    // Starting from an object makes an event without parameters log {} rather than null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // A repeated key overwrites its earlier value but keeps its first position: level=3, mode="x",
    // level=4 gives level 4, then mode "x". Numbers stay JSON numbers, texts stay strings.
    for (const auto& [key, value] : parameters)
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    _log.Append({{"call", "logEvent"}, {"name", name}, {"parameters", values}});
}

void DesktopCloudSdk::SetUserProperty(const std::string& name, const std::string& value) {
    _log.Append({{"call", "setUserProperty"}, {"name", name}, {"value", value}});
}

void DesktopCloudSdk::SetCrashUserId(const std::string& userId) {
    _log.Append({{"call", "setCrashUserId"}, {"userId", userId}});
}

void DesktopCloudSdk::LogCrashException(const std::string& message) {
    _log.Append({{"call", "logCrashException"}, {"message", message}});
}

void DesktopCloudSdk::SetMessagingAutoInitEnabled(bool enabled) {
    _log.Append({{"call", "setMessagingAutoInitEnabled"}, {"enabled", enabled}});
}

}  // namespace landrix
