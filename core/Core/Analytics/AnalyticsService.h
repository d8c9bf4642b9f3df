#pragma once

// The analytics hub. Every event of the framework and the game comes here: the parameters
// registered for its class are added, a unique event already sent and an excluded event are
// dropped, and each driver in binding order receives it. A driver that throws is logged and
// skipped, so the others still get the event and the caller goes on.
//
// The hub also sends the lifetime events: "Game Open" at its start and at each focus gain, "Game
// Close" at each focus loss and at quit (alternating, each once), and "Retention 30 min" once
// when the played time reaches 30 minutes.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/Core/Analytics/AnalyticsProperties.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Services/Service.h"
#include "core/Utilities/Extensions/EnumExtensions.h"
#include "engine/async/CancellationToken.h"

namespace landrix {

class AnalyticsConfig;
class AnalyticsDriver;
class AnalyticsProfile;
class CommonProfile;
class IMonoFacade;
class PlayedTimeProvider;

class AnalyticsService final : public Service, public IAnalyticsService {
public:
    LANDRIX_BASE(Service, IAnalyticsService);

    static constexpr std::int64_t RetentionMilliseconds = 30 * 60 * 1000;

    void Construct(CommonProfile& commonProfile, PlayedTimeProvider& playedTimeProvider,
                   std::vector<AnalyticsDriver*> drivers, AnalyticsConfig& config, AnalyticsProfile& profile,
                   IMonoFacade& monoFacade);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;
    std::string LogTag() const override { return "Analytics"; }

    // Does not wait for the hub's start: drivers hold what comes before they are ready.
    void LogEvent(const AnalyticsEvent& analyticsEvent) override;

    // A parameter added to every later event of exactly that class; a later value replaces it.
    template <class TEvent>
    void UpdateParams(std::string_view name, std::string value) {
        _customParams[std::type_index(typeid(TEvent))][std::string(name)] = std::move(value);
    }
    template <class TEvent>
    void UpdateParams(std::string_view name, std::int32_t value) {
        UpdateParams<TEvent>(name, std::to_string(value));
    }
    template <class TEvent, class E>
    requires std::is_enum_v<E>
    void UpdateParams(std::string_view name, E value) {
        UpdateParams<TEvent>(name, EnumExtensions::ToDescription(value));
    }
    template <class TEvent>
    void RemoveParams(std::string_view name) {
        auto found = _customParams.find(std::type_index(typeid(TEvent)));
        if (found != _customParams.end()) found->second.erase(std::string(name));
    }

    // Each driver receives the properties its configuration lists, when any remain.
    void LogUserProperties(const AnalyticsParams& properties);
    void LogUserProperties(const AnalyticsProperties& properties) {
        LogUserProperties(properties.GetUserProperties());
    }

protected:
    bool EnableLogging() const override;
    Task<> InitializeAsync() override;
    void Terminate() override;

private:
    void GameOpen();
    void GameClose();
    Task<> CheckRetention(CancellationToken token);

    CommonProfile* _commonProfile = nullptr;
    PlayedTimeProvider* _playedTimeProvider = nullptr;
    std::vector<AnalyticsDriver*> _drivers;
    AnalyticsConfig* _config = nullptr;
    AnalyticsProfile* _profile = nullptr;
    IMonoFacade* _monoFacade = nullptr;

    std::map<std::type_index, std::map<std::string, std::string>> _customParams;
    bool _isOpen = false;
    double _openRealtime = 0;
    CancellationTokenSource _lifetime;
};

}  // namespace landrix
