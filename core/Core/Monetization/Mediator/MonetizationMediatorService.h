#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Core/App/Services/Service.h"
#include "core/Core/Monetization/Mediator/CooldownTimer.h"
#include "core/Core/Monetization/Mediator/SpotNames.h"
#include "core/Core/Monetization/Mediator/SpotResult.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "core/Core/UI/Purchases/PurchaseResultPopup.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace landrix {

class AdTimerPopup;
class AdsInterWithTimerService;
class AdsService;
class CommonProfile;
class IAdsMediator;
class IInternetTime;
class SpotsConfig;
class TimerUtility;
class Wallet;
struct SpotModel;

// The spot engine: runs a configured spot (an interstitial, rewarded ads in cycles for a reward,
// the banner switch, an offer or a payment in game currency) and keeps each spot's progress in the
// common profile. Cooldowns between cycles and resets of the cycles run as countdowns on the
// server clock; they live in memory and are rebuilt from the profile at start. A call holds the
// UI input lock for its whole length, released on every way out. Main thread only.
class MonetizationMediatorService final : public Service {
public:
    LANDRIX_BASE(Service);

    using Timers = std::map<std::string, std::shared_ptr<CooldownTimer>>;

    void Construct(Wallet& wallet, SpotsConfig& config, AdsService& adsService, TimerUtility& timers,
                   CommonProfile& profile, IPanelLoaderT<AdTimerPopup>& adTimerPopupLoader,
                   IPanelLoaderT<PurchaseResultPopup>& purchaseResultPopupLoader,
                   AdsInterWithTimerService& adsInterWithTimerService, IInternetTime& internetTime,
                   IAdsMediator* mediator);

    std::string LogTag() const override { return "MonetizationService"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // Runs the spot; the token source goes to the ads facade and must outlive the call.
    Task<SpotResult> CallSpot(std::string spotName, CancellationTokenSource& cts);
    // The same with a token source of its own.
    Task<SpotResult> CallSpot(std::string spotName);
    template <class E>
    requires std::is_enum_v<E> Task<SpotResult> CallSpot(E spot) { return CallSpot(SpotNames::Of(spot)); }

    // A configured spot whose cycles are not used up and that is not cooling down.
    bool IsSpotCanBeCalled(const std::string& spotName) const;
    template <class E>
    requires std::is_enum_v<E> bool IsSpotCanBeCalled(E spot) const { return IsSpotCanBeCalled(SpotNames::Of(spot)); }
    // The first spot of that name; logs an error when there is none.
    const SpotModel* GetSpotInfo(const std::string& spotName) const;
    template <class E>
    requires std::is_enum_v<E> const SpotModel* GetSpotInfo(E spot) const { return GetSpotInfo(SpotNames::Of(spot)); }
    bool IsSpotExist(const std::string& spotName) const;
    // The element showing the spot has closed.
    void ElementHided(const std::string& spotName);
    template <class E>
    requires std::is_enum_v<E> void ElementHided(E spot) { ElementHided(SpotNames::Of(spot)); }
    // The spot's running cooldown, or null.
    std::shared_ptr<CooldownTimer> TryGetTimer(const std::string& spotName) const;
    template <class E>
    requires std::is_enum_v<E> std::shared_ptr<CooldownTimer> TryGetTimer(E spot) const {
        return TryGetTimer(SpotNames::Of(spot));
    }
    bool IsSpotCalledNeededTimes(const std::string& spotName, std::int32_t target) const;
    // The spot's call count, created at 0 when missing so later calls raise it.
    std::shared_ptr<const IReadOnlyReactiveProperty<std::int32_t>> GetSpotCallProgress(const std::string& spotName);
    // Forgets the watched ads and the completed cycles of the spot.
    void ResetSpotInfo(const std::string& spotName);

    const Timers& ResetTimers() const { return _resetTimers; }
    const Timers& CooldownTimers() const { return _cdTimers; }
    // Expires when the engine goes, for components that may outlive it.
    std::weak_ptr<const bool> Lifetime() const { return _lifetime; }

    // The spot's name after every call that reached its activity.
    const Subject<std::string>& SpotHasBeenCalled() const { return _spotHasBeenCalled; }

protected:
    bool EnableLogging() const override { return true; }
    Task<> InitializeAsync() override;
    void Terminate() override;

private:
    Task<SpotResult> RunActivity(const SpotModel& spot, CancellationTokenSource& cts);
    Task<SpotResult> CallInter(const SpotModel& spot, CancellationTokenSource& cts);
    Task<SpotResult> CallReward(const SpotModel& spot, CancellationTokenSource& cts);
    SpotResult CallBanner(const SpotModel& spot);
    Task<SpotResult> CallOffer(const SpotModel& spot);
    SpotResult CallPayment(const SpotModel& spot);
    // The insufficient-currency answer when the balance is below the price.
    std::optional<SpotResult> CheckBalance(const SpotModel& spot);
    Task<> ShowRewardPopup(const SpotModel& spot);

    void SaveCycleProgress(const std::string& spotName);
    void TrackAndResetCycle(const std::string& spotName);
    void StartResetTimer(const SpotModel& spot);
    void StartCooldownTimer(const SpotModel& spot);

    Wallet* _wallet = nullptr;
    SpotsConfig* _config = nullptr;
    AdsService* _adsService = nullptr;
    TimerUtility* _timers = nullptr;
    CommonProfile* _profile = nullptr;
    IPanelLoaderT<AdTimerPopup>* _adTimerPopupLoader = nullptr;
    IPanelLoaderT<PurchaseResultPopup>* _purchaseResultPopupLoader = nullptr;
    // Held for the timed interstitials; not used yet.
    AdsInterWithTimerService* _adsInterWithTimerService = nullptr;
    IInternetTime* _internetTime = nullptr;
    IAdsMediator* _mediator = nullptr;
    Subject<std::string> _spotHasBeenCalled;
    Timers _resetTimers;
    Timers _cdTimers;
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

}  // namespace landrix
