/*
 * Three flows run through one SDK object: the banner, the interstitial and the rewarded ad. The
 * two full-screen kinds share the FullscreenAd record and the same load, retry and show code, with
 * the record's format picking the SDK call. A pending load or show is a completion source in that
 * record, which the SDK's listener callbacks settle. The banner works differently: reactive
 * properties trigger RefreshBanner, which compares what is wanted with what is active. The
 * collaborator pointers are null until construction, and loads and banner changes are turned away
 * until the mediator state is Working.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Core/Analytics/Events/AdWatchResultType.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Facade/IMonoFacade.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Diagnostic/IDebugEntry.h"
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediatorConfig.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/Network/NetworkService.h"
#include "core/Utilities/Extensions/ExponentialBackoff.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/sdk/IAdMediationSdk.h"

namespace landrix {

class IGui;
class InternetTime;

// The one component that talks to the ad-mediation SDK: starts it once the network is reachable,
// keeps one interstitial and one rewarded ad loaded (failed loads retried with a capped
// exponential back-off), shows them on request, shows the bottom banner while it is wanted, and
// reports watches, clicks and revenue.
class AdSdkMediator final : public Service, public IAdsMediator, public IDebugEntry, private IAdMediationSdkListener {
public:
    LANDRIX_BASE(Service, IAdsMediator, IDebugEntry);

    // Only Working lets LoadAd and RefreshBanner go ahead. In Disabled, an ad that still arrives
    // is not marked as loaded and its waiting load ends as canceled.
    enum class MediatorState : std::int32_t { Disabled = 0, WaitingForNetwork = 1, Initializing = 2, Working = 3 };

    ~AdSdkMediator() override;

    void Construct(IAnalyticsService& analytics, CommonProfile& profile, AdSdkMediatorConfig* config,
                   UserInfo& userInfo, NetworkService& network, IMonoFacade& monoFacade, IAdMediationSdk& sdk,
                   InternetTime* internetTime);
    // The same over a bare reachability (what the network service measures).
    void ConstructOver(IAnalyticsService& analytics, CommonProfile& profile, AdSdkMediatorConfig* config,
                       UserInfo& userInfo, const ReactiveProperty<NetworkService::NetworkState>& reachability,
                       IMonoFacade& monoFacade, IAdMediationSdk& sdk, InternetTime* internetTime);

    std::string LogTag() const override { return "AdSdkMediator"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    const IReadOnlyReactiveProperty<MediatorState>& CurrentMediatorState() const { return _mediatorState; }

    // Handed out writable: setting it is how a screen asks for the banner, and the subscription
    // made in SetUpBanner then runs RefreshBanner.
    ReactiveProperty<bool>& IsBannerRequired() override { return _bannerRequired; }
    const IReadOnlyReactiveProperty<bool>& IsBannerActive() const override { return _bannerActive; }
    Subject<AdShowResult>& OnBannerEvent() override { return _onBannerEvent; }
    Subject<Unit>& RxBannerClicked() override { return _rxBannerClicked; }
    const IReadOnlyReactiveProperty<bool>& IsRewardedVideoReady() const override { return _reward.loaded; }
    const IReadOnlyReactiveProperty<bool>& IsInterVideoReady() const override { return _inter.loaded; }
    int BannerHeight() const override;
    Color BannerBackgroundColor() const override;
    Color BannerCloseColor() const override;
    // Holds the banner back until the returned subscription ends, so the caller must keep that
    // subscription for as long as the hold should last.
    Subscription TemporaryDisableBanner() override;
    void RefreshBanner() override;
    // Callers that ask while a load is pending get the task of that same load, so the SDK is not
    // asked twice.
    Task<AdLoadResult> LoadRewardVideoAsync() override { return LoadAd(_reward); }
    Task<AdLoadResult> LoadInterVideoAsync() override { return LoadAd(_inter); }
    Task<AdShowResult> ShowRewardedVideoAsync(AdPlacementInfo placementInfo) override;
    Task<AdShowResult> ShowInterVideoAsync(AdPlacementInfo placementInfo) override;

    // The debug page: readiness, country, banner switches and test shows.
    std::string Name() const override { return "Ads SDK Mediator"; }
    bool Foldable() const override { return true; }
    float SortingWeight() const override { return 1.1f; }
    DebugEntryResult Draw(Prefs& prefs) override;
    DebugEntryResult Draw(IGui& gui);

    // Sets the banner hold counter to 0 at once, whoever holds it (the debug menu's release).
    void ReleaseBannerDeactivations() { _bannerDeactivationsCounter.SetValue(0); }
    // Above 0 the banner is held back; 0 or less lets it show.
    int BannerDeactivations() const { return _bannerDeactivationsCounter.Value(); }

protected:
    // Stays false while there is no configuration, so logging can be queried before construction.
    bool EnableLogging() const override { return _config && _config->EnableLogging; }
    void Terminate() override;
    Task<> InitializeAsync() override;

private:
    // One full-screen ad kind: its unit, its loaded flag, the shared pending load, the running
    // show and the retry schedule.
    struct FullscreenAd {
        FullscreenAd(AdSdkFormat format, const char* logPrefix) : format(format), logPrefix(logPrefix) {}

        AdSdkFormat format;
        const char* logPrefix;
        std::string unitId;
        // Set by the SDK's load callback and cleared when a show uses the ad up.
        ReactiveProperty<bool> loaded{false};
        // In milliseconds, while the delay that uses it takes seconds.
        ExponentialBackoff backoff{1000, 64000};
        // Cancels the waiting retry; InternalLoad does so before it asks the SDK for an ad.
        std::shared_ptr<CancellationTokenSource> retry;
        // Kept after it completes, so a pending load is one that exists and is not completed, not
        // merely one that exists.
        std::optional<CompletionSource<AdLoadResult>> loader;
        // Holds a value from the start of a show until Show resets it, which is what turns a
        // second show away.
        std::optional<CompletionSource<AdShowResult>> shower;
        // Remembered because the SDK's callbacks do not bring the game's placement back, and the
        // watch events need it. Simulated shows leave it unchanged.
        AdPlacementInfo lastPlacement{"", "", 0, 0};
        // Time at which the last real show began, in seconds; written as text, it ties the watch
        // and revenue events of one show together.
        double id = 0;
    };

    Task<> DelayedInitialization(std::shared_ptr<CancellationTokenSource> lifetime);
    Task<AdLoadResult> LoadAd(FullscreenAd& ad);
    void StartLoad(FullscreenAd& ad);
    // The lifetime is a shared pointer passed by value, so the coroutine can still ask whether the
    // mediator was shut down after a wait, before it touches a member.
    Task<> InternalLoad(FullscreenAd& ad, CompletionSource<AdLoadResult> loader,
                        std::shared_ptr<CancellationTokenSource> lifetime);
    Task<> Retry(FullscreenAd& ad, std::shared_ptr<CancellationTokenSource> lifetime);
    Task<AdShowResult> Show(FullscreenAd& ad, AdPlacementInfo placementInfo);
    Task<> SimulateShow(FullscreenAd& ad, std::shared_ptr<CancellationTokenSource> lifetime);
    // The debug page's show: loads, then shows with an empty placement, focus and pause events
    // suppressed throughout.
    Task<> DebugShow(FullscreenAd& ad, std::shared_ptr<CancellationTokenSource> lifetime);
    // A null result means the format has no full-screen record; the load callbacks then treat the
    // event as the banner's.
    FullscreenAd* AdOf(AdSdkFormat format);
    // When true, Show runs SimulateShow and the SDK's show calls are not made.
    bool SkipAds() const;
    double NowSeconds() const;
    void SetUpBanner();
    void ShowBanner();
    void HideBanner();
    void OnBannerLoaded(const AdSdkInfo& info);
    void OnBannerLoadFailed(const AdSdkError& error);
    void LogAdRevenue(AdWatchResultType result, const AdSdkInfo& info, std::int32_t sessionIndex,
                      const std::string& auctionId);

    void OnSdkInitialized(const AdSdkConfiguration& configuration) override;
    void OnAdLoaded(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) override;
    void OnAdLoadFailed(AdSdkFormat format, const std::string& adUnitId, const AdSdkError& error) override;
    void OnAdDisplayed(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) override;
    void OnAdDisplayFailed(AdSdkFormat format, const std::string& adUnitId, const AdSdkError& error,
                           const AdSdkInfo& info) override;
    void OnAdClicked(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) override;
    void OnAdHidden(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) override;
    void OnRewardReceived(const std::string& adUnitId, const AdSdkInfo& info) override;
    void OnAdRevenuePaid(AdSdkFormat format, const std::string& adUnitId, const AdSdkInfo& info) override;

    // Banner.
    Subject<AdShowResult> _onBannerEvent;
    Subject<Unit> _rxBannerClicked;
    // Counts holds instead of keeping a flag, so that several screens can hold the banner back at
    // the same time.
    ReactiveProperty<int> _bannerDeactivationsCounter{0};
    ReactiveProperty<bool> _bannerRequired{false};
    ReactiveProperty<bool> _bannerActive{false};
    // Whether the banner now exists in the SDK. It guards create and destroy, while _bannerActive
    // is the value published to the rest of the game.
    bool _bannerShown = false;
    // Keeps the subscriptions made in SetUpBanner; their callbacks capture this, so they must not
    // outlive the mediator.
    CompositeDisposable _bannerTriggers;
    // Collaborators.
    AdSdkMediatorConfig* _config = nullptr;
    // The collaborators are held by raw pointer, so they must stay alive as long as triggers, SDK
    // callbacks or running shows can reach them.
    UserInfo* _userInfo = nullptr;
    CommonProfile* _profile = nullptr;
    const ReactiveProperty<NetworkService::NetworkState>* _network = nullptr;
    IMonoFacade* _monoFacade = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    IAdMediationSdk* _sdk = nullptr;
    InternetTime* _internetTime = nullptr;
    // Start-up.
    std::shared_ptr<CancellationTokenSource> _lifetime = std::make_shared<CancellationTokenSource>();
    // InternalLoad waits for this when it is present and not yet completed; its cancellation ends
    // the load as canceled.
    std::optional<CompletionSource<>> _initializationTask;
    ReactiveProperty<MediatorState> _mediatorState{MediatorState::Disabled};
    AdSdkConfiguration _configuration;
    std::string _platform;
    Subscription _consent;
    // Ad units and device.
    std::string BannerAdUnitId;
    bool IsTablet = false;
    float ScreenDensity = 1.0f;
    // Full-screen ads.
    FullscreenAd _inter{AdSdkFormat::Interstitial, "Interstitial"};
    FullscreenAd _reward{AdSdkFormat::Rewarded, "RewardVideo"};
    // Set by the reward callback and read when the ad is hidden, to tell a watched ad from one
    // closed early. Cleared before each real rewarded show.
    bool _isRewardGranted = false;
};

}  // namespace landrix
