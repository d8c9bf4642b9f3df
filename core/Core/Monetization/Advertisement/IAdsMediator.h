#pragma once

#include "core/Core/Monetization/Advertisement/AdPlacementInfo.h"
#include "core/Core/Monetization/Advertisement/Results/AdLoadResult.h"
#include "core/Core/Monetization/Advertisement/Results/AdShowResult.h"
#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"

namespace landrix {

// The advertising mediator as the rest of the system sees it: the bottom banner, and the loading
// and showing of full-screen ads.
class IAdsMediator {
public:
    virtual ~IAdsMediator() = default;

    // Whether the game wants the banner shown.
    virtual ReactiveProperty<bool>& IsBannerRequired() = 0;
    // Whether a banner is on screen now.
    virtual const IReadOnlyReactiveProperty<bool>& IsBannerActive() const = 0;
    // One value per banner load (Showed) or failed load (MediatorError).
    virtual Subject<AdShowResult>& OnBannerEvent() = 0;
    virtual Subject<Unit>& RxBannerClicked() = 0;
    virtual const IReadOnlyReactiveProperty<bool>& IsRewardedVideoReady() const = 0;
    virtual const IReadOnlyReactiveProperty<bool>& IsInterVideoReady() const = 0;
    // The banner's height in screen pixels.
    virtual int BannerHeight() const = 0;
    virtual Color BannerBackgroundColor() const = 0;
    virtual Color BannerCloseColor() const = 0;
    // Keeps the banner hidden until every handle handed out has been disposed.
    virtual Subscription TemporaryDisableBanner() = 0;
    // Shows or hides the banner as the current wishes and the network allow.
    virtual void RefreshBanner() = 0;
    // One load attempt each.
    virtual Task<AdLoadResult> LoadRewardVideoAsync() = 0;
    virtual Task<AdLoadResult> LoadInterVideoAsync() = 0;
    // Rewarded: Showed when the reward was earned, Closed when closed without it.
    virtual Task<AdShowResult> ShowRewardedVideoAsync(AdPlacementInfo placementInfo) = 0;
    // Interstitial: Showed once it has been closed.
    virtual Task<AdShowResult> ShowInterVideoAsync(AdPlacementInfo placementInfo) = 0;
};

}  // namespace landrix
