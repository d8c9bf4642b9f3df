/*
 * Brings the ad mediation SDK up in the background and ties its pending work to the life of the
 * service. InitializeAsync configures the SDK and starts DelayedInitialization, which waits for
 * the network, initializes the SDK and, once OnSdkInitialized completes the shared completion
 * source, sets up the banner and starts both fullscreen loads. Progress is published through
 * _mediatorState. Terminate and the destructor both release whoever still waits on that source or
 * on an ad's loader or shower, but they do so in different ways.
 */
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediator.h"

#include <cmath>

#include "core/Core/Analytics/AnalyticsService.h"
#include "core/Core/Analytics/Events/AdRevenueEvent.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/ConsentFlow/UserConsent.h"
#include "core/Core/App/Facade/MonoFacadeExt.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/System/InternetTime.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

AdSdkMediator::~AdSdkMediator() {
    // Pending shows and loads end while the members they touch are still here; their
    // continuations see the cancelled lifetime and touch nothing else.
    _lifetime->Cancel();
    // Detaches this object from the SDK, which is held by pointer and may go on running after the
    // mediator is gone.
    if (_sdk) _sdk->SetListener(nullptr);
    for (FullscreenAd* ad : {&_inter, &_reward}) {
        if (ad->retry) ad->retry->Cancel();
        if (ad->shower) ad->shower->TrySetCanceled();
        if (ad->loader) ad->loader->TrySetCanceled();
    }
    if (_initializationTask) _initializationTask->TrySetCanceled();
}

// Reduces the network service to its reachability property, the one part the mediator uses, and
// leaves the rest to ConstructOver.
void AdSdkMediator::Construct(IAnalyticsService& analytics, CommonProfile& profile, AdSdkMediatorConfig* config,
                              UserInfo& userInfo, NetworkService& network, IMonoFacade& monoFacade,
                              IAdMediationSdk& sdk, InternetTime* internetTime) {
    ConstructOver(analytics, profile, config, userInfo, network.Reachability(), monoFacade, sdk, internetTime);
}

// Stores addresses only, so the referenced objects must outlive the mediator. The config and
// internetTime pointers may be null; the code that reads them has fallbacks.
void AdSdkMediator::ConstructOver(IAnalyticsService& analytics, CommonProfile& profile, AdSdkMediatorConfig* config,
                                  UserInfo& userInfo,
                                  const ReactiveProperty<NetworkService::NetworkState>& reachability,
                                  IMonoFacade& monoFacade, IAdMediationSdk& sdk, InternetTime* internetTime) {
    _analyticsService = &analytics;
    _profile = &profile;
    _config = config;
    _userInfo = &userInfo;
    _network = &reachability;
    _monoFacade = &monoFacade;
    _sdk = &sdk;
    _internetTime = internetTime;
}

// Adds to the base class's list instead of replacing it. UserConsent and ConfigService are not
// parameters of Construct, so these dependencies show only here.
void AdSdkMediator::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<UserInfo>());
    requirements.push_back(RequireServiceAttribute::Of<NetworkService>());
    requirements.push_back(RequireServiceAttribute::Of<UserConsent>());
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
    requirements.push_back(RequireServiceAttribute::Of<AnalyticsService>());
}

Task<> AdSdkMediator::InitializeAsync() {
    // The desktop stands in for the phone: the Android units.
    if (_config) {
        BannerAdUnitId = _config->AndroidBannerAdUnitId;
        _inter.unitId = _config->AndroidInterAdUnitId;
        _reward.unitId = _config->AndroidRewardAdUnitId;
    }
    _platform = "Android";
    // The listener must be in place before DelayedInitialization calls Initialize, because the
    // wait there ends through OnSdkInitialized.
    _sdk->SetListener(this);
    _sdk->SetVerboseLogging(BuildInfo::IsDevelopment());
    _sdk->SetUserId(_userInfo->Id());
    _sdk->SetMuted(_profile->Music.Value() == AudioState::Muted);
    _sdk->SetExtraParameter("return_audio_focus", "true");
    // Only the Applied state counts as consent; every other state is passed on as false.
    _consent = _profile->Gdpr.Subscribe([this](GdprState state) { _sdk->SetHasUserConsent(state == GdprState::Applied); });
    IsTablet = _sdk->IsTablet();
    ScreenDensity = _sdk->ScreenDensity();
    // Created before the background task starts, since that task dereferences it.
    _initializationTask.emplace();
    // Not awaited, so the service's own initialization can complete while the device is offline;
    // readiness has to be read from _mediatorState.
    DelayedInitialization(_lifetime).Forget();
    co_return;
}

// Takes the lifetime as a shared pointer so that the coroutine can still check for cancellation
// after the mediator has been destroyed.
Task<> AdSdkMediator::DelayedInitialization(std::shared_ptr<CancellationTokenSource> lifetime) {
    _mediatorState.SetValue(MediatorState::WaitingForNetwork);
    // Polls about once a second and checks after each wait whether the service was disabled
    // meanwhile. If the network is already reachable, the loop is skipped with no delay.
    while (_network->Value() != NetworkService::NetworkState::Reachable) {
        co_await Delay(1.0f, DelayType::DeltaTime, lifetime->Token());
        if (State() == ServiceState::Disabled) {
            _mediatorState.SetValue(MediatorState::Disabled);
            co_return;
        }
    }
    _mediatorState.SetValue(MediatorState::Initializing);
    // The task is held in a local taken before Initialize, so the wait does not depend on when the
    // callback arrives or on the member still existing.
    Task<> initialized = _initializationTask->GetTask();
    _sdk->Initialize();
    try {
        co_await initialized;
    } catch (const OperationCanceled&) {
        // Cancellation comes from Terminate or from the destructor. The destructor cancels the
        // lifetime first, so a cancelled lifetime means that the members must not be touched.
        if (!lifetime->IsCancellationRequested()) _mediatorState.SetValue(MediatorState::Disabled);
        co_return;
    }
    // The service may have been disabled between the SDK's callback and this continuation, in
    // which case no ad may be loaded.
    if (State() == ServiceState::Disabled) {
        _mediatorState.SetValue(MediatorState::Disabled);
        co_return;
    }
    _mediatorState.SetValue(MediatorState::Working);
    SetUpBanner();
    StartLoad(_reward);
    StartLoad(_inter);
}

void AdSdkMediator::OnSdkInitialized(const AdSdkConfiguration& configuration) {
    _configuration = configuration;
    _userInfo->CountryCode.SetValue(configuration.CountryCode);
    // Resumes DelayedInitialization. The configuration and country code are stored first so that
    // the resumed code finds them set.
    if (_initializationTask) _initializationTask->TrySetResult();
}

void AdSdkMediator::Terminate() {
    _mediatorState.SetValue(MediatorState::Disabled);
    HideBanner();
    if (_initializationTask) _initializationTask->TrySetCanceled();
    for (FullscreenAd* ad : {&_inter, &_reward}) {
        // A pending load ends with an ordinary Canceled result, which its awaiter receives as a
        // value, while a pending show is cancelled as a task. The destructor cancels both as
        // tasks.
        if (ad->loader) ad->loader->TrySetResult(AdLoadResult::Canceled());
        if (ad->shower) ad->shower->TrySetCanceled();
    }
    Service::Terminate();
}

// Scales a base height by the screen density and drops the fraction: at density 2.625 a phone gets
// 183 (from 183.75), a tablet 288 (from 288.75).
int AdSdkMediator::BannerHeight() const {
    return static_cast<int>(ScreenDensity * (IsTablet ? 110.0f : 70.0f));
}

Color AdSdkMediator::BannerBackgroundColor() const { return _config ? _config->BannerBackgroundColor : Color{1, 1, 1, 1}; }

Color AdSdkMediator::BannerCloseColor() const { return _config ? _config->BannerCloseColor : Color{0, 0, 0, 1}; }

// Returns null for any format other than the two fullscreen ones, so the result must be checked
// before use.
AdSdkMediator::FullscreenAd* AdSdkMediator::AdOf(AdSdkFormat format) {
    if (format == AdSdkFormat::Interstitial) return &_inter;
    if (format == AdSdkFormat::Rewarded) return &_reward;
    return nullptr;
}

// The profile flag has no effect outside development builds.
bool AdSdkMediator::SkipAds() const { return _profile->SkipAds.Value() && BuildInfo::IsDevelopment(); }

// Fractional seconds since the Unix epoch, from InternetTime when there is one and otherwise from
// DateTime's own clock.
double AdSdkMediator::NowSeconds() const {
    const DateTime now = _internetTime ? _internetTime->UtcNow() : DateTime::UtcNow();
    return (now - DateTime::UnixEpoch).TotalSeconds();
}

// The session index and auction id come from the caller, the platform from InitializeAsync, and
// the revenue details from the SDK's info.
void AdSdkMediator::LogAdRevenue(AdWatchResultType result, const AdSdkInfo& info, std::int32_t sessionIndex,
                                 const std::string& auctionId) {
    _analyticsService->LogEvent(AdRevenueEvent(result, info.NetworkName, sessionIndex, auctionId, info.Revenue,
                                               info.AdFormat, info.RevenuePrecision, "", "",
                                               info.CreativeIdentifier, "", _platform, std::nullopt));
}

}  // namespace landrix
