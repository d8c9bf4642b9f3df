#pragma once

// The base of the drivers that carry the hub's events to one analytics service each. It applies
// the driver's configuration (disabled driver, disabled events and parameters), adds the played
// time as "game_time", and holds events in arrival order until the driver is ready.
//
// A driver starts after the consent step and only tracks a player who applied consent: with any
// other answer its service is never started and every event is dropped.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/AnalyticsEvent.h"
#include "core/Core/App/Services/Service.h"

namespace landrix {

class CommonProfile;
class PlayedTimeProvider;

class AnalyticsDriver : public Service {
public:
    LANDRIX_BASE(Service);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // Called by the hub for every event that passed its filters. The event is not changed.
    void LogEvent(const AnalyticsEvent& analyticsEvent);
    // The properties this driver's configuration allows.
    virtual void SetUserProperties(const AnalyticsParams& properties) = 0;

    // The driver's configuration, or none.
    virtual const AnalyticsDriverConfig* DriverConfig() const = 0;

    std::size_t QueuedCount() const { return _queue.size(); }

protected:
    // The common profile gives the consent answer; without one nothing is tracked.
    void ConstructDriver(PlayedTimeProvider& playedTimeProvider, CommonProfile* commonProfile) {
        _playedTimeProvider = &playedTimeProvider;
        _commonProfile = commonProfile;
    }

    bool EnableLogging() const override;
    Task<> InitializeAsync() override;

    // Starts the driver's service.
    virtual Task<> InternalLoad() = 0;
    virtual void SendEvent(const EventNames& names, const AnalyticsParams& parameters) = 0;

    // "Parameters:" and one "name: json" line a parameter, or "Empty".
    static std::string ParametersText(const AnalyticsParams& parameters);

private:
    bool ConsentApplied() const;

    PlayedTimeProvider* _playedTimeProvider = nullptr;
    CommonProfile* _commonProfile = nullptr;
    std::deque<std::pair<EventNames, AnalyticsParams>> _queue;
    bool _trackingRefused = false;
};

}  // namespace landrix
