// The interstitial and the rewarded ad: shared loads, retries by the back-off, shows and the
// SDK's callbacks of both kinds.
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/Core/Analytics/Events/AdRevenueEvent.h"
#include "core/Core/Analytics/Events/AdWatchEvent.h"
#include "core/Core/Analytics/Events/BannerClickEvent.h"
#include "core/Core/App/Facade/MonoFacadeExt.h"
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediator.h"
#include "engine/async/MainThread.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Waits.h"

namespace landrix {

namespace {

// The ordered JSON type keeps the keys in the order written here, so log lines stay easy to
// compare.
std::string InfoJson(const AdSdkInfo& info) {
    nlohmann::ordered_json json{{"adUnitId", info.AdUnitId},
                                {"networkName", info.NetworkName},
                                {"networkPlacement", info.NetworkPlacement},
                                {"placement", info.Placement},
                                {"creativeId", info.CreativeIdentifier},
                                {"adFormat", info.AdFormat},
                                {"revenue", info.Revenue}};
    return json.dump();
}

// Marks all descriptive fields of a simulated show with one text: the prefix "RV-Displayed" gives
// "RV-Displayed-DebugMenu".
AdSdkInfo DebugInfo(const std::string& adUnitId, const std::string& prefix) {
    AdSdkInfo info;
    info.AdUnitId = adUnitId;
    info.NetworkName = info.NetworkPlacement = info.CreativeIdentifier = info.Placement = prefix + "-DebugMenu";
    return info;
}

std::string AuctionId(double id) {
    std::ostringstream text;
    // 17 significant digits keep any double distinct. With the default of 6, 1700000000.25 would
    // print as 1.7e+09 and shows hours apart would share an id.
    text.precision(17);
    text << id;
    return text.str();
}

}  // namespace

// Answers at once when the mediator is not working, the unit id is empty or an ad is already
// loaded. Otherwise it joins the pending load or starts a new one, and the returned task ends when
// InternalLoad or an SDK callback settles the loader.
Task<AdLoadResult> AdSdkMediator::LoadAd(FullscreenAd& ad) {
    const bool rewarded = ad.format == AdSdkFormat::Rewarded;
    if (_mediatorState.Value() != MediatorState::Working) {
        LogError(rewarded ? "Reward video - Mediator no ready" : "Interstitial - Mediator no ready");
        return Tasks::FromResult(AdLoadResult::MediatorError("Mediator not intialized yet"));
    }
    if (ad.unitId.empty())
        return Tasks::FromResult(AdLoadResult::MediatorError(
            rewarded ? "RewardAdUnitId is empty" : "InterAdUnitId is empty in the configuration"));
    if (ad.loaded.Value()) return Tasks::FromResult(AdLoadResult::Ready());
    // A completed loader belongs to an earlier attempt and cannot be settled again, so it is
    // replaced.
    if (!ad.loader || ad.loader->IsCompleted()) {
        ad.loader.emplace();
        // The loader is passed as a copy, which relies on copies sharing one outcome: settling
        // either one ends the task returned below.
        InternalLoad(ad, *ad.loader, _lifetime).Forget();
    }
    return ad.loader->GetTask();
}

// Used after shows and by retries, where nobody waits for the result; a failure comes back through
// OnAdLoadFailed.
void AdSdkMediator::StartLoad(FullscreenAd& ad) { LoadAd(ad).Forget(); }

Task<> AdSdkMediator::InternalLoad(FullscreenAd& ad, CompletionSource<AdLoadResult> loader,
                                   std::shared_ptr<CancellationTokenSource> lifetime) {
    if (_initializationTask && !_initializationTask->IsCompleted()) {
        try {
            co_await _initializationTask->GetTask();
        } catch (const OperationCanceled&) {
            loader.TrySetResult(AdLoadResult::Canceled());
            co_return;
        }
    }
    // The lifetime is tested first, so after a shutdown during the wait the remaining conditions,
    // which read members, are not evaluated.
    if (lifetime->IsCancellationRequested() || State() == ServiceState::Disabled ||
        _mediatorState.Value() == MediatorState::Disabled) {
        loader.TrySetResult(AdLoadResult::Canceled());
        co_return;
    }
    // The ad may have arrived while this waited for the initialization.
    if (ad.loaded.Value()) {
        loader.TrySetResult(AdLoadResult::Ready());
        co_return;
    }
    // This load takes the place of a retry that is still waiting, so its delay is stopped.
    if (ad.retry) {
        ad.retry->Cancel();
        ad.retry.reset();
    }
    // The loader stays open from here on; OnAdLoaded or OnAdLoadFailed settles it.
    if (ad.format == AdSdkFormat::Rewarded)
        _sdk->LoadRewardedAd(ad.unitId);
    else
        _sdk->LoadInterstitial(ad.unitId);
}

Task<> AdSdkMediator::Retry(FullscreenAd& ad, std::shared_ptr<CancellationTokenSource> lifetime) {
    auto retry = std::make_shared<CancellationTokenSource>();
    ad.retry = retry;
    // The delay ends early either when a new load replaces this retry or when the mediator shuts
    // down.
    CancellationTokenSource stop = CancellationTokenSource::CreateLinkedTokenSource({retry->Token(), lifetime->Token()});
    // From milliseconds to seconds: 1000 becomes 1.0 and the upper bound of 64000 becomes 64.0.
    const float seconds = static_cast<float>(ad.backoff.NextDelay()) / 1000.0f;
    try {
        co_await Delay(seconds, DelayType::DeltaTime, stop.Token());
    } catch (const OperationCanceled&) {
        co_return;
    }
    // Someone may have loaded the ad, or begun to, during the delay; then there is nothing left to
    // retry.
    if (!ad.loaded.Value() && (!ad.loader || ad.loader->IsCompleted())) StartLoad(ad);
}

void AdSdkMediator::OnAdLoaded(AdSdkFormat format, const std::string&, const AdSdkInfo& info) {
    FullscreenAd* ad = AdOf(format);
    if (!ad) {
        OnBannerLoaded(info);
        return;
    }
    // One success puts the next failure back to the shortest delay.
    ad->backoff.Reset();
    if (_mediatorState.Value() != MediatorState::Disabled) {
        // Set before the loader is settled, so whoever waits for the load finds the ad ready to
        // show.
        ad->loaded.SetValue(true);
        if (ad->loader) ad->loader->TrySetResult(AdLoadResult::Ready());
    } else if (ad->loader) {
        ad->loader->TrySetResult(AdLoadResult::Canceled());
    }
}

void AdSdkMediator::OnAdLoadFailed(AdSdkFormat format, const std::string& adUnitId, const AdSdkError& error) {
    FullscreenAd* ad = AdOf(format);
    if (!ad) {
        OnBannerLoadFailed(error);
        return;
    }
    LogError(format == AdSdkFormat::Rewarded
                 ? "RewardVideo - Can't load reward video " + adUnitId + ". Error: " + error.Message
                 : "Interstitial - Can't load interstitial video " + adUnitId + ". Error: " + error.Message);
    // Settled before the retry is scheduled: callers learn of the failure now, and Retry starts a
    // load only if the loader is completed.
    if (ad->loader) ad->loader->TrySetResult(AdLoadResult::MediatorError(error.ToString()));
    Retry(*ad, _lifetime).Forget();
}

Task<AdShowResult> AdSdkMediator::ShowInterVideoAsync(AdPlacementInfo placementInfo) {
    return Show(_inter, std::move(placementInfo));
}

Task<AdShowResult> AdSdkMediator::ShowRewardedVideoAsync(AdPlacementInfo placementInfo) {
    return Show(_reward, std::move(placementInfo));
}

// Runs one show from start to end: it opens the shower, starts the real or simulated ad, waits for
// a callback to settle the shower and then loads the next ad. The result comes from OnAdHidden or
// OnAdDisplayFailed.
Task<AdShowResult> AdSdkMediator::Show(FullscreenAd& ad, AdPlacementInfo placementInfo) {
    const bool rewarded = ad.format == AdSdkFormat::Rewarded;
    if (ad.unitId.empty()) co_return AdShowResult::MediatorError(rewarded ? "RewardAdUnitId is empty" : "InterAdUnitId is empty");
    if (!ad.loaded.Value()) {
        // The caller is not kept waiting for this load; it gets NotReady and may ask again later.
        StartLoad(ad);
        co_return AdShowResult::NotReady();
    }
    if (ad.shower) co_return AdShowResult::AlreadyShowing();
    ad.shower.emplace();
    // A local copy, so that the check after the wait does not need the mediator to be alive.
    const std::shared_ptr<CancellationTokenSource> lifetime = _lifetime;
    // Taken before the ad starts, so a callback that settles the shower early is not missed.
    Task<AdShowResult> shown = ad.shower->GetTask();
    // Cleared for simulated shows too, so a new rewarded ad is loaded after each show. A simulated
    // interstitial keeps its flag, and the later load returns at once.
    if (rewarded) ad.loaded.SetValue(false);
    if (SkipAds()) {
        SimulateShow(ad, lifetime).Forget();
    } else {
        MonoFacadeExt::DisablePauseAndFocusEvents(*_monoFacade);
        ad.lastPlacement = placementInfo;
        ad.loaded.SetValue(false);
        // Fixed before the SDK is called, so that the callbacks of this show all report the same
        // id.
        ad.id = NowSeconds();
        // The player's own choice: the hold the facade takes around the show is not a mute.
        _sdk->SetMuted(_profile->Music.Value() == AudioState::Muted);
        if (rewarded) {
            // Must come before the call, or the reward of the previous show would count for this
            // one.
            _isRewardGranted = false;
            _sdk->ShowRewardedAd(ad.unitId, placementInfo.Origin);
        } else {
            _sdk->ShowInterstitial(ad.unitId, placementInfo.Origin);
        }
    }
    // Remains the result if the wait is canceled.
    AdShowResult result = AdShowResult::Canceled();
    try {
        result = co_await shown;
    } catch (const OperationCanceled&) {
    }
    if (lifetime->IsCancellationRequested()) co_return result;
    // Frees the slot; without it, later shows of this kind would be answered with AlreadyShowing.
    ad.shower.reset();
    StartLoad(ad);
    // The caller goes on from the main thread, whichever thread the callback settled the show on.
    co_await SwitchToMainThread();
    co_return result;
}

// Plays the SDK's part by calling the same callbacks in the same order, a frame apart, so that
// events, counters and the show's result take the usual route.
Task<> AdSdkMediator::SimulateShow(FullscreenAd& ad, std::shared_ptr<CancellationTokenSource> lifetime) {
    const bool rewarded = ad.format == AdSdkFormat::Rewarded;
    const std::string prefix = rewarded ? "RV" : "IV";
    OnAdDisplayed(ad.format, ad.unitId, DebugInfo(ad.unitId, prefix + "-Displayed"));
    co_await NextFrame(lifetime->Token());
    if (rewarded) {
        // Comes before the hidden callback, which reads the granted flag to choose between Showed
        // and Closed.
        OnRewardReceived(ad.unitId, AdSdkInfo{});
        co_await NextFrame(lifetime->Token());
    }
    OnAdHidden(ad.format, ad.unitId, DebugInfo(ad.unitId, prefix + "-Hidden"));
    co_await NextFrame(lifetime->Token());
}

void AdSdkMediator::OnAdDisplayed(AdSdkFormat format, const std::string&, const AdSdkInfo&) {
    FullscreenAd* ad = AdOf(format);
    if (!ad) return;
    const bool rewarded = format == AdSdkFormat::Rewarded;
    // An interstitial gives the pause and focus events back as soon as it is displayed, a rewarded
    // ad only when it is hidden. Simulated shows never switched them off in Show.
    if (!rewarded && !SkipAds()) MonoFacadeExt::EnablePauseAndFocusEvents(*_monoFacade);
    _analyticsService->LogEvent(AdWatchEvent(AdWatchResultType::Success, AdWatchSegmentType::External,
                                             ad->lastPlacement,
                                             rewarded ? AdWatchMechanicType::Rewarded : AdWatchMechanicType::Interstitial,
                                             AuctionId(ad->id)));
}

void AdSdkMediator::OnAdDisplayFailed(AdSdkFormat format, const std::string& adUnitId, const AdSdkError& error,
                                      const AdSdkInfo& info) {
    FullscreenAd* ad = AdOf(format);
    if (!ad) return;
    const bool rewarded = format == AdSdkFormat::Rewarded;
    LogError(std::string(rewarded ? "RewardVideo" : "Interstitial") + " - show failed. Info = " + InfoJson(info) +
             ". Error = " + error.Message);
    // A failed show does not count on a hidden callback, so the events are given back here.
    MonoFacadeExt::EnablePauseAndFocusEvents(*_monoFacade);
    _analyticsService->LogEvent(AdWatchEvent(AdWatchResultType::Error, AdWatchSegmentType::External,
                                             ad->lastPlacement,
                                             rewarded ? AdWatchMechanicType::Rewarded : AdWatchMechanicType::Interstitial,
                                             AuctionId(ad->id)));
    const std::string instance = rewarded ? adUnitId : info.CreativeIdentifier;
    // Ends the wait in Show, which then frees the slot and loads another ad.
    if (ad->shower) ad->shower->TrySetResult(AdShowResult::MediatorError("Ad instance id = " + instance + ". " + error.Message));
}

void AdSdkMediator::OnAdClicked(AdSdkFormat format, const std::string&, const AdSdkInfo& info) {
    if (format != AdSdkFormat::Banner) return;
    _rxBannerClicked.OnNext(Unit{});
    _analyticsService->LogEvent(BannerClickEvent(info.CreativeIdentifier));
}

void AdSdkMediator::OnRewardReceived(const std::string&, const AdSdkInfo& info) {
    // Raised before logging, so the first reward counted from 0 is reported with index 1.
    _profile->SessionRewardedVideoCounter.SetValue(_profile->SessionRewardedVideoCounter.Value() + 1);
    LogAdRevenue(AdWatchResultType::Success, info, _profile->SessionRewardedVideoCounter.Value(), AuctionId(_reward.id));
    _isRewardGranted = true;
}

// Closes the show for both kinds. An interstitial counts as watched once it is hidden, while a
// rewarded ad depends on whether the reward came first.
void AdSdkMediator::OnAdHidden(AdSdkFormat format, const std::string&, const AdSdkInfo& info) {
    FullscreenAd* ad = AdOf(format);
    if (!ad) return;
    if (format == AdSdkFormat::Interstitial) {
        _profile->SessionInterVideoCounter.SetValue(_profile->SessionInterVideoCounter.Value() + 1);
        LogAdRevenue(AdWatchResultType::Success, info, _profile->SessionInterVideoCounter.Value(), AuctionId(ad->id));
        if (ad->shower) ad->shower->TrySetResult(AdShowResult::Showed());
        return;
    }
    if (!SkipAds()) MonoFacadeExt::EnablePauseAndFocusEvents(*_monoFacade);
    // With a reward, revenue was already logged in OnRewardReceived. Without one it is logged as
    // aborted, and the session counter stays as it was.
    if (!_isRewardGranted)
        LogAdRevenue(AdWatchResultType::Aborted, info, _profile->SessionRewardedVideoCounter.Value(), AuctionId(ad->id));
    if (ad->shower) ad->shower->TrySetResult(_isRewardGranted ? AdShowResult::Showed() : AdShowResult::Closed());
}

}  // namespace landrix
