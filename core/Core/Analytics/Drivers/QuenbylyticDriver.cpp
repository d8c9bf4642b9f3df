/*
 * Turns an analytics event into a small JSON text and hands it to the backend uploader. SendEvent
 * builds the text with MakeRecords, which needs the user info and the clock, so Construct has to
 * come first. SetClock can replace the clock at any time, since it is read anew for each record.
 */
#include "core/Core/Analytics/Drivers/QuenbylyticDriver.h"

#include <nlohmann/json.hpp>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/Server/IAnalyticsEventUploader.h"

namespace landrix {

void QuenbylyticDriver::Construct(AnalyticsConfig& config, UserInfo& userInfo,
                                  PlayedTimeProvider& playedTimeProvider, IAnalyticsEventUploader* uploader,
                                  CommonProfile* commonProfile) {
    ConstructDriver(playedTimeProvider, commonProfile);
    _config = &config;
    _userInfo = &userInfo;
    _uploader = uploader;
}

void QuenbylyticDriver::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    AnalyticsDriver::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Named("ServerService", false));
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
}

const AnalyticsDriverConfig* QuenbylyticDriver::DriverConfig() const {
    return _config ? &_config->QuenbylyticDriverData : nullptr;
}

std::string QuenbylyticDriver::MakeRecords(const EventNames& names, const AnalyticsParams& parameters) const {
    // Ticks are 100 nanoseconds long, so 10000 make a millisecond; the integer division drops the
    // rest: 25000 ticks after the epoch give 2.
    const std::int64_t unixMilliseconds = (_utcNow().Ticks() - DateTime::UnixEpoch.Ticks()) / 10000;
    // The name and the id go through the JSON library, which adds the quotes and escapes special
    // characters; the parameters are already JSON and are inserted unquoted.
    return "[{\"event_name\":" + nlohmann::json(names.Name).dump() +
           ",\"user_id\":" + nlohmann::json(_userInfo->Id()).dump() +
           ",\"event_time\":" + std::to_string(unixMilliseconds) + ",\"value\":" + parameters.ToJsonText() +
           "}]";
}

void QuenbylyticDriver::SendEvent(const EventNames& names, const AnalyticsParams& parameters) {
    // Without the backend client the record has nowhere to go.
    if (_uploader) _uploader->LogEvent(MakeRecords(names, parameters));
}

}  // namespace landrix
