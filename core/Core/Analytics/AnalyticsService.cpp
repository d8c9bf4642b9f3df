/*
 * Passes game events and user properties to a set of analytics drivers and produces the session
 * and retention events itself. Construct has to run first, as LogEvent and InitializeAsync work
 * through the pointers it stores. InitializeAsync opens a session, ties later opens and closes to
 * focus changes and quitting, and starts the retention watch. Those events go through LogEvent
 * like any other, which adds custom parameters, applies the once-only and exclusion rules and then
 * calls the drivers.
 */
#include "core/Core/Analytics/AnalyticsService.h"

#include <algorithm>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/AnalyticsProfile.h"
#include "core/Core/Analytics/Drivers/AnalyticsDriver.h"
#include "core/Core/Analytics/Events/GameCloseEvent.h"
#include "core/Core/Analytics/Events/GameOpenEvent.h"
#include "core/Core/Analytics/Events/RetentionHalfHourEvent.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Facade/IMonoFacade.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "engine/app/Application.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Time.h"
#include "engine/async/Waits.h"

namespace landrix {

void AnalyticsService::Construct(CommonProfile& commonProfile, PlayedTimeProvider& playedTimeProvider,
                                 std::vector<AnalyticsDriver*> drivers, AnalyticsConfig& config,
                                 AnalyticsProfile& profile, IMonoFacade& monoFacade) {
    _commonProfile = &commonProfile;
    _playedTimeProvider = &playedTimeProvider;
    _drivers = std::move(drivers);
    _config = &config;
    _profile = &profile;
    _monoFacade = &monoFacade;
}

void AnalyticsService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Named("ServerService", false));
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
}

// Gives false before Construct has set the configuration.
bool AnalyticsService::EnableLogging() const {
    return _config && _config->EnableLogging;
}

void AnalyticsService::LogEvent(const AnalyticsEvent& analyticsEvent) {
    AnalyticsEvent event = analyticsEvent;
    // The lookup uses the caller's event, since the copy above is a plain AnalyticsEvent and has
    // lost the derived type.
    auto custom = _customParams.find(std::type_index(typeid(analyticsEvent)));
    if (custom != _customParams.end()) {
        for (const auto& [name, value] : custom->second) event.AddParam(name, value);
    }

    const std::string& name = event.Names().Name;
    if (event.IsUnique()) {
        if (_profile->CompletedUniqueEvents.contains(name)) return;
        // Recorded and saved before delivery, so a unique event is attempted once even if a driver
        // then throws.
        _profile->CompletedUniqueEvents.insert(name);
        _profile->Save();
    }
    if (_config->ExclusionEvents.contains(name)) return;

    CORE_VERBOSE_LOG(event.ToString());
    for (AnalyticsDriver* driver : _drivers) {
        // Caught per driver, so one that throws does not keep the event from those after it.
        try {
            driver->LogEvent(event);
        } catch (const std::exception& error) {
            LogError(driver->LogTag() + " failed to take the event " + name);
            LogException(error);
        }
    }
}

void AnalyticsService::LogUserProperties(const AnalyticsParams& properties) {
    for (AnalyticsDriver* driver : _drivers) {
        const AnalyticsDriverConfig* config = driver->DriverConfig();
        // The property list is an allow list: empty means the driver receives nothing.
        if (!config || config->Properties.empty()) continue;
        AnalyticsParams allowed;
        for (const auto& [name, value] : properties) {
            if (std::find(config->Properties.begin(), config->Properties.end(), name) !=
                config->Properties.end())
                allowed.Set(name, value);
        }
        if (!allowed.Empty()) driver->SetUserProperties(allowed);
    }
}

Task<> AnalyticsService::InitializeAsync() {
    // Opens the session without waiting for a focus event; a FocusGain that follows finds it open
    // and does nothing.
    GameOpen();
    AddDisposer(_monoFacade->OnEventFired().Subscribe([this](const MonoEventType& type) {
        if (type == MonoEventType::FocusGain) GameOpen();
        if (type == MonoEventType::FocusLost) GameClose();
    }));
    if (Application* application = Application::TryMain())
        AddDisposer(application->Quitting().Subscribe([this] { GameClose(); }));
    CheckRetention(_lifetime.Token()).Forget();
    return Tasks::CompletedTask();
}

void AnalyticsService::Terminate() {
    // Cancelled before the base class shuts down, so the detached retention watch does not go on
    // using this service.
    _lifetime.Cancel();
    Service::Terminate();
}

void AnalyticsService::GameOpen() {
    if (_isOpen) return;
    _isOpen = true;
    _openRealtime = Time::RealtimeSinceStartup();
    _commonProfile->SessionRewardedVideoCounter.SetValue(0);
    _commonProfile->SessionInterVideoCounter.SetValue(0);
    // Raised before the event is built, so an open and its matching close carry the same session
    // number.
    _commonProfile->SessionFocusCounter.SetValue(_commonProfile->SessionFocusCounter.Value() + 1);
    LogEvent(GameOpenEvent(_commonProfile->SessionFocusCounter.Value()));
}

void AnalyticsService::GameClose() {
    // Losing focus and then quitting both lead here; the flag lets only the first one log.
    if (!_isOpen) return;
    _isOpen = false;
    const float seconds = static_cast<float>(Time::RealtimeSinceStartup() - _openRealtime);
    // Seconds become whole milliseconds, cut off rather than rounded: 12.5 s gives 12500.
    const auto duration = static_cast<std::int64_t>(seconds * 1000.0f);
    LogEvent(GameCloseEvent(_commonProfile->SessionFocusCounter.Value(), duration));
}

Task<> AnalyticsService::CheckRetention(CancellationToken token) {
    // Integer division counts full minutes: 1,799,999 ms gives 29 and the watch starts, 1,800,000
    // gives 30 and it does not. A player already past half an hour at start-up gets no event from
    // this run.
    if (_playedTimeProvider->GetPlayedTime() / 60000 >= 30) co_return;
    while (true) {
        // Realtime makes the check come about once a second, independent of game time scaling;
        // cancelling the token ends the wait.
        co_await Delay(1.0f, DelayType::Realtime, token);
        if (_playedTimeProvider->GetPlayedTime() >= RetentionMilliseconds) {
            LogEvent(RetentionHalfHourEvent());
            co_return;
        }
    }
}

}  // namespace landrix
