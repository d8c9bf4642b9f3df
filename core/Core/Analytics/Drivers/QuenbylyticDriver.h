#pragma once

#include <functional>
#include <string>

#include "core/Core/Analytics/Drivers/AnalyticsDriver.h"
#include "engine/math/DateTime.h"

namespace landrix {

class AnalyticsConfig;
class IAnalyticsEventUploader;
class UserInfo;

// The maker's own event backend: each event becomes one record {"event_name", "user_id",
// "event_time" (Unix milliseconds of the device's UTC clock), "value"} sent as a JSON array of one
// through the backend client.
class QuenbylyticDriver final : public AnalyticsDriver {
public:
    LANDRIX_BASE(AnalyticsDriver);

    // The uploader is the backend client, optional until it is bound.
    void Construct(AnalyticsConfig& config, UserInfo& userInfo, PlayedTimeProvider& playedTimeProvider,
                   IAnalyticsEventUploader* uploader, CommonProfile* commonProfile);
    // Stands in for the device's UTC clock (tests).
    void SetClock(std::function<DateTime()> utcNow) { _utcNow = std::move(utcNow); }

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "QuenbylyticDriver"; }

    const AnalyticsDriverConfig* DriverConfig() const override;
    void SetUserProperties(const AnalyticsParams&) override {}

    // The JSON array of one record that goes to the backend.
    std::string MakeRecords(const EventNames& names, const AnalyticsParams& parameters) const;

protected:
    Task<> InternalLoad() override { return Tasks::CompletedTask(); }
    void SendEvent(const EventNames& names, const AnalyticsParams& parameters) override;

private:
    AnalyticsConfig* _config = nullptr;
    UserInfo* _userInfo = nullptr;
    IAnalyticsEventUploader* _uploader = nullptr;
    std::function<DateTime()> _utcNow = &DateTime::UtcNow;
};

}  // namespace landrix
