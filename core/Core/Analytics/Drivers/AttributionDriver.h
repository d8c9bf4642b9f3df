#pragma once

#include <string>
#include <string_view>

#include "core/Core/Analytics/Drivers/AnalyticsDriver.h"
#include "core/Core/Info/BuildType.h"

namespace landrix {

class AnalyticsConfig;
class IAttributionSdk;
class UserInfo;

// The attribution service: in-app events under their override names with text values, and "Ad
// Revenue" as an ad-revenue report.
class AttributionDriver final : public AnalyticsDriver {
public:
    LANDRIX_BASE(AnalyticsDriver);

    // The ad-mediation SDK, as the attribution service names the mediation network.
    static constexpr std::string_view MediationNetwork = "mediation";

    void Construct(AnalyticsConfig& config, UserInfo& userInfo, PlayedTimeProvider& playedTimeProvider,
                   IAttributionSdk& sdk, CommonProfile* commonProfile);
    // Stands in for the build's environment (tests).
    void SetEnvironment(BuildEnvironment environment) { _environment = environment; }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "Attribution"; }

    const AnalyticsDriverConfig* DriverConfig() const override;
    void SetUserProperties(const AnalyticsParams&) override {}

protected:
    Task<> InternalLoad() override;
    void SendEvent(const EventNames& names, const AnalyticsParams& parameters) override;

private:
    AnalyticsConfig* _config = nullptr;
    UserInfo* _userInfo = nullptr;
    IAttributionSdk* _sdk = nullptr;
    std::optional<BuildEnvironment> _environment;
};

}  // namespace landrix
