#pragma once

#include <string>

#include "engine/sdk/SdkTextParams.h"

namespace landrix {

// One ad's revenue as the attribution service takes it.
struct AttributionAdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    std::string Currency;
    double Revenue = 0;
    SdkTextParams AdditionalParameters;
};

// The attribution SDK: install attribution, in-app events and ad revenue.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetIsDebug(bool isDebug) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(const std::string& name, const SdkTextParams& values) = 0;
    virtual void LogAdRevenue(const AttributionAdRevenue& revenue) = 0;
    // The SDK's own id of this installation.
    virtual std::string GetAttributionId() = 0;
};

}  // namespace landrix
