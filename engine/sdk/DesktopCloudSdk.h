#pragma once

#include <filesystem>

#include "engine/reactive/Subject.h"
#include "engine/sdk/ICloudSdk.h"
#include "engine/sdk/SdkCallLog.h"

namespace landrix {

// The desktop's hosted SDK suite: its check answers the status it was made with, and every
// analytics and crash call is appended to <dir>/cloud.jsonl. No push message ever arrives.
class DesktopCloudSdk final : public ICloudSdk {
public:
    explicit DesktopCloudSdk(const std::filesystem::path& directory,
                             CloudDependencyStatus status = CloudDependencyStatus::Available)
        : _log(directory, "cloud"), _status(status) {}

    Task<CloudDependencyStatus> CheckAndFixDependencies() override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetAnalyticsUserId(const std::string& userId) override;
    void LogEvent(const std::string& name, const std::vector<CloudEventParam>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCrashUserId(const std::string& userId) override;
    void LogCrashException(const std::string& message) override;
    Observable<std::string> TokenReceived() const override { return _tokens.AsObservable(); }
    Observable<std::map<std::string, std::string>> MessageReceived() const override {
        return _messages.AsObservable();
    }
    void SetMessagingAutoInitEnabled(bool enabled) override;

private:
    SdkCallLog _log;
    CloudDependencyStatus _status;
    Subject<std::string> _tokens;
    Subject<std::map<std::string, std::string>> _messages;
};

}  // namespace landrix
