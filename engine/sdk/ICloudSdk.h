#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Observable.h"

namespace landrix {

enum class CloudDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther
};

std::string_view ToString(CloudDependencyStatus status);

// A parameter of a hosted-analytics event: a text or a number.
using CloudEventParam = std::pair<std::string, std::variant<std::string, double>>;

// The hosted app SDK suite: its check of the device, analytics, crash reporting and push
// messaging.
class ICloudSdk {
public:
    virtual ~ICloudSdk() = default;

    // Checks, and where it can fixes, what the suite needs on the device; completes on the main
    // thread.
    virtual Task<CloudDependencyStatus> CheckAndFixDependencies() = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetAnalyticsUserId(const std::string& userId) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<CloudEventParam>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    virtual void SetCrashUserId(const std::string& userId) = 0;
    // A logged, non-fatal exception.
    virtual void LogCrashException(const std::string& message) = 0;

    // Push messaging: each new token, each message's data.
    virtual Observable<std::string> TokenReceived() const = 0;
    virtual Observable<std::map<std::string, std::string>> MessageReceived() const = 0;
    virtual void SetMessagingAutoInitEnabled(bool enabled) = 0;
};

}  // namespace landrix
