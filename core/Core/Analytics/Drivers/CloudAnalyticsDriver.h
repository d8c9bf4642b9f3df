#pragma once

#include <string>

#include "core/Core/Analytics/Drivers/AnalyticsDriver.h"

namespace landrix {

class AnalyticsConfig;
class CloudSdkInitializer;

// The analytics of the hosted SDK suite: event names with underscores for spaces and text
// parameters; "Ad Revenue" as two impression events and "Payment" as a purchase event.
class CloudAnalyticsDriver final : public AnalyticsDriver {
public:
    LANDRIX_BASE(AnalyticsDriver);

    // The configuration is optional: without it the driver sends nothing.
    void Construct(CloudSdkInitializer& cloudSdk, AnalyticsConfig* config,
                   PlayedTimeProvider& playedTimeProvider, CommonProfile* commonProfile);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "CloudSdk"; }

    const AnalyticsDriverConfig* DriverConfig() const override;
    void SetUserProperties(const AnalyticsParams& properties) override;

protected:
    Task<> InternalLoad() override;
    void SendEvent(const EventNames& names, const AnalyticsParams& parameters) override;

private:
    CloudSdkInitializer* _cloudSdk = nullptr;
    AnalyticsConfig* _config = nullptr;
};

}  // namespace landrix
