#pragma once

#include <functional>
#include <vector>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Monetization/Advertisement/AdPlacementInfo.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/Monetization/Advertisement/Results/AdsResult.h"
#include "core/Core/Network/NetworkService.h"
#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// The one door to full-screen ads: waits out a missing network through the no-internet popup,
// locks UI input while the ad loads (at most ADS_TIMEOUT_SECONDS, in real and in frame time),
// mutes the game while the ad is on screen and counts shown ads in the common profile. Without a
// mediator every show fails.
class AdsService final : public Service {
public:
    LANDRIX_BASE(Service);

    static constexpr float ADS_TIMEOUT_SECONDS = 3.0f;

    void Construct(NetworkService& network, CommonProfile& profile, IPanelLoaderT<NoInternetPopup>& noInternetLoader,
                   IAdsMediator* mediator);
    // The same over a bare reachability (what the network service measures).
    void ConstructOver(const ReactiveProperty<NetworkService::NetworkState>& reachability, CommonProfile& profile,
                   IPanelLoaderT<NoInternetPopup>& noInternetLoader, IAdsMediator* mediator);

    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    Task<AdsResult> ShowInterstitial(AdPlacementInfo placementInfo, CancellationTokenSource& cts);
    Task<AdsResult> ShowRewarded(AdPlacementInfo placementInfo, CancellationTokenSource& cts);

    const IReadOnlyReactiveProperty<bool>& IsInterReady() const { return *_isInterReady; }
    const IReadOnlyReactiveProperty<bool>& IsRewardReady() const { return *_isRewardReady; }
    // Told the answer of each rewarded show that reached the mediator.
    std::function<void(AdsResult)> OnRewardedShownResult;

private:
    enum class AdKind { Interstitial, Rewarded };

    Task<AdsResult> Show(AdKind kind, AdPlacementInfo placementInfo, CancellationTokenSource& cts);
    AdsResult MapShowResult(AdKind kind, AdShowState state);

    const ReactiveProperty<NetworkService::NetworkState>* _reachability = nullptr;
    CommonProfile* _profile = nullptr;
    IAdsMediator* _mediator = nullptr;
    IPanelLoaderT<NoInternetPopup>* _noInternetLoader = nullptr;
    ReactiveProperty<bool> _neverReady{false};
    const IReadOnlyReactiveProperty<bool>* _isInterReady = &_neverReady;
    const IReadOnlyReactiveProperty<bool>* _isRewardReady = &_neverReady;
};

}  // namespace landrix
