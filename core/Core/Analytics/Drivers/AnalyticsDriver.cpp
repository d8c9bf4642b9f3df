/*
 * Filters each event by the driver's rules, stamps it with the played time, then sends it or
 * queues it until the driver is ready. InitializeAsync settles the fate of the queue: without
 * consent it is dropped and a flag makes LogEvent refuse later events, otherwise the service is
 * loaded and the queue is sent in order. Subclasses supply the configuration, the loading and the
 * sending.
 */
#include "core/Core/Analytics/Drivers/AnalyticsDriver.h"

#include "core/Core/Analytics/AnalyticsConstants.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"

namespace landrix {

void AnalyticsDriver::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Named("SystemView", false));
    requirements.push_back(RequireServiceAttribute::Named("Gdpr", false));
}

bool AnalyticsDriver::EnableLogging() const {
    const AnalyticsDriverConfig* config = DriverConfig();
    return config && config->VerboseLogging;
}

void AnalyticsDriver::LogEvent(const AnalyticsEvent& analyticsEvent) {
    const AnalyticsDriverConfig* config = DriverConfig();
    if (!config || !config->Enabled || State() == ServiceState::Failed || _trackingRefused) return;
    const EventNames& names = analyticsEvent.Names();
    const AnalyticsDriverConfig::EventData* rule = config->FindRule(names.Name);
    if (rule && rule->FullyDisabled) return;

    // A filtered copy is built because the hub hands the same event to the other drivers.
    AnalyticsParams parameters;
    for (const auto& [name, value] : analyticsEvent.GetParams()) {
        if (rule && rule->DisabledParams.contains(name)) continue;
        parameters.Set(name, value);
    }
    // Set after the filter, so a rule cannot remove it and it replaces an event parameter of the
    // same name. A queued event keeps the time at which it was logged, not sent.
    parameters.Set(AnalyticsConstants::PlayerTime, _playedTimeProvider->GetPlayedTime());

    if (State() == ServiceState::Ready) {
        CORE_VERBOSE_LOG(names.Name + " " + ParametersText(parameters));
        SendEvent(names, parameters);
    } else {
        _queue.emplace_back(names, std::move(parameters));
    }
}

bool AnalyticsDriver::ConsentApplied() const {
    return _commonProfile && _commonProfile->Gdpr.Value() == GdprState::Applied;
}

Task<> AnalyticsDriver::InitializeAsync() {
    const AnalyticsDriverConfig* config = DriverConfig();
    // Nothing can be waiting here if the driver was disabled all along, as LogEvent drops events
    // for a disabled driver before queueing.
    if (!config || !config->Enabled) co_return;
    if (!ConsentApplied()) {
        // The player did not agree to be tracked: the service is never started.
        CORE_LOG("Consent is not applied: tracking is off, " + std::to_string(_queue.size()) +
                 " events dropped");
        _trackingRefused = true;
        _queue.clear();
        co_return;
    }
    try {
        co_await InternalLoad();
        while (!_queue.empty()) {
            auto [names, parameters] = std::move(_queue.front());
            // Removed before sending, so an event whose sending throws is not in the logged count:
            // with three queued and the second failing, the log says 1.
            _queue.pop_front();
            SendEvent(names, parameters);
        }
    } catch (...) {
        LogError("Analytics failed to load. Skip all delayed events. Total count is: " +
                 std::to_string(_queue.size()));
        _queue.clear();
        // Passed on so that the start counts as failed; LogEvent drops events in the Failed state.
        throw;
    }
}

std::string AnalyticsDriver::ParametersText(const AnalyticsParams& parameters) {
    std::string text = "Parameters:\n";
    if (parameters.Empty()) return text + "Empty\n";
    for (const auto& [name, value] : parameters) text += name + ": " + value.ToJsonText() + "\n";
    return text;
}

}  // namespace landrix
