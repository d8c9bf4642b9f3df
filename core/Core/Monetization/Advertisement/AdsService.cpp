/*
 * Runs one full-screen ad request from the first check to the counted answer. Both public calls
 * lead into the same coroutine, which asks for a network if it is needed, loads under two time
 * limits, shows the ad and turns the mediator's state into an AdsResult. Construction has to come
 * first, because the reachability and profile pointers are used without a check. Input stays
 * locked through loading and showing, while sound is held only around the show itself.
 */
#include "core/Core/Monetization/Advertisement/AdsService.h"

#include "core/Core/App/Audio/Helpers/AudioUtility.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/Monetization/Advertisement/AdsMediator.h"
#include "core/Utilities/Engine/InputUtility.h"

namespace landrix {

void AdsService::Construct(NetworkService& network, CommonProfile& profile,
                           IPanelLoaderT<NoInternetPopup>& noInternetLoader, IAdsMediator* mediator) {
    ConstructOver(network.Reachability(), profile, noInternetLoader, mediator);
}

void AdsService::ConstructOver(const ReactiveProperty<NetworkService::NetworkState>& reachability,
                               CommonProfile& profile, IPanelLoaderT<NoInternetPopup>& noInternetLoader,
                               IAdsMediator* mediator) {
    // Only addresses are kept, so the reachability, profile, loader and mediator must outlive this
    // service.
    _reachability = &reachability;
    _profile = &profile;
    _noInternetLoader = &noInternetLoader;
    _mediator = mediator;
    // Without a mediator both pointers keep pointing at _neverReady, so IsInterReady and
    // IsRewardReady still return a valid property that reads false.
    if (mediator) {
        _isInterReady = &mediator->IsInterVideoReady();
        _isRewardReady = &mediator->IsRewardedVideoReady();
    }
}

void AdsService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
}

Task<AdsResult> AdsService::ShowInterstitial(AdPlacementInfo placementInfo, CancellationTokenSource& cts) {
    return Show(AdKind::Interstitial, std::move(placementInfo), cts);
}

Task<AdsResult> AdsService::ShowRewarded(AdPlacementInfo placementInfo, CancellationTokenSource& cts) {
    return Show(AdKind::Rewarded, std::move(placementInfo), cts);
}

Task<AdsResult> AdsService::Show(AdKind kind, AdPlacementInfo placementInfo, CancellationTokenSource& cts) {
    if (!_mediator) co_return AdsResult::Failed;
    const bool rewarded = kind == AdKind::Rewarded;
    const bool ready = rewarded ? _mediator->IsRewardedVideoReady().Value() : _mediator->IsInterVideoReady().Value();
    // The popup appears only when the network is missing and no ad is ready; an ad that is already
    // loaded can be shown offline.
    if (_reachability->Value() != NetworkService::NetworkState::Reachable && !ready) {
        NoInternetPopup* popup = co_await _noInternetLoader->LoadPanel();
        const PopupResult answer = co_await popup->ShowAndWaitForResult();
        if (answer != PopupResult::Ok) co_return AdsResult::NoInternet;
        // Starting over checks network and readiness again, so an Ok given while still offline
        // brings the popup back. The input lock is taken further down, which leaves the popup
        // clickable.
        AdsResult retried = co_await Show(kind, placementInfo, cts);
        co_return retried;
    }

    Subscription inputLock = InputUtility::DisableEventSystem();
    CancellationTokenSource realTimeLimit;
    // The load's own time-out counts scaled frame time, which stands still at time scale zero;
    // this real-time limit ends the wait even then.
    realTimeLimit.CancelAfter(ADS_TIMEOUT_SECONDS, DelayType::Realtime);
    CancellationTokenSource linked =
        CancellationTokenSource::CreateLinkedTokenSource({cts.Token(), realTimeLimit.Token()});
    Task<AdLoadResult> loading =
        rewarded ? AdsMediator::LoadRewardVideoAsync(*_mediator, ADS_TIMEOUT_SECONDS, linked.Token())
                 : AdsMediator::LoadInterVideoAsync(*_mediator, ADS_TIMEOUT_SECONDS, linked.Token());
    const AdLoadResult load = co_await loading;
    // Looks at the caller's source, not the linked one: a caller's cancel gives Aborted, while the
    // real-time limit running out ends as a load that is not Loaded and gives Failed.
    if (cts.IsCancellationRequested()) co_return AdsResult::Aborted;
    if (load.State != AdLoadState::Loaded) co_return AdsResult::Failed;

    Subscription audioHold = AudioUtility::DisableAudio(_profile);
    Task<AdShowResult> showing =
        rewarded ? _mediator->ShowRewardedVideoAsync(placementInfo) : _mediator->ShowInterVideoAsync(placementInfo);
    const AdShowResult shown = co_await showing;
    inputLock.Dispose();
    const AdsResult answer = MapShowResult(kind, shown.State);
    audioHold.Dispose();
    // Called after input and sound are handed back. The earlier exits, such as a failed load, do
    // not reach it.
    if (rewarded && OnRewardedShownResult) OnRewardedShownResult(answer);
    co_return answer;
}

AdsResult AdsService::MapShowResult(AdKind kind, AdShowState state) {
    switch (state) {
        case AdShowState::Showed:
            if (kind == AdKind::Rewarded)
                _profile->RewardedVideoCounter.SetValue(_profile->RewardedVideoCounter.Value() + 1);
            else
                _profile->InterVideoCounter.SetValue(_profile->InterVideoCounter.Value() + 1);
            return AdsResult::Success;
        // A rewarded ad closed early earns nothing and is not counted, but a closed interstitial
        // counts as shown, just like Showed.
        case AdShowState::Closed:
            if (kind == AdKind::Rewarded) return AdsResult::Canceled;
            _profile->InterVideoCounter.SetValue(_profile->InterVideoCounter.Value() + 1);
            return AdsResult::Success;
        case AdShowState::NotReady: return AdsResult::NotReady;
        default: return AdsResult::Failed;
    }
}

}  // namespace landrix
