#pragma once

#include <filesystem>

#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/SdkCallLog.h"

namespace landrix {

// The desktop's attribution SDK: appends each call to <dir>/attribution.jsonl. The developer key
// is never written, only whether one was given.
class DesktopAttributionSdk final : public IAttributionSdk {
public:
    explicit DesktopAttributionSdk(const std::filesystem::path& directory) : _log(directory, "attribution") {}

    void SetIsDebug(bool isDebug) override;
    void SetCustomerUserId(const std::string& userId) override;
    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void StartSdk() override;
    void SendEvent(const std::string& name, const SdkTextParams& values) override;
    void LogAdRevenue(const AttributionAdRevenue& revenue) override;
    std::string GetAttributionId() override { return "desktop"; }

private:
    SdkCallLog _log;
};

}  // namespace landrix
