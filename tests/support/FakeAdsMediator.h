/*
 * Implements the ad mediator interface on public members that a test sets and reads directly. The
 * getters return references to those members, so a change to a member is what the code under test
 * observes. Loads and shows first raise their counter and then return what the matching
 * std::function gives, which by default is an already finished failure.
 */
#pragma once

#include <functional>
#include <utility>

#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix::testing {

// A mediator whose banner state tests set and whose loads and shows answer what the test scripts
// (by default: every load a mediator error, every show NotReady). Counts the calls and the banner
// holds not yet disposed.
class FakeAdsMediator final : public IAdsMediator {
public:
    LANDRIX_INTERFACES(IAdsMediator);

    // Writable through the interface, unlike the three const flags: code under test can set it and
    // the test can read the outcome from Required.
    ReactiveProperty<bool>& IsBannerRequired() override { return Required; }
    const IReadOnlyReactiveProperty<bool>& IsBannerActive() const override { return Active; }
    Subject<AdShowResult>& OnBannerEvent() override { return BannerEvents; }
    Subject<Unit>& RxBannerClicked() override { return BannerClicks; }
    const IReadOnlyReactiveProperty<bool>& IsRewardedVideoReady() const override { return RewardReady; }
    const IReadOnlyReactiveProperty<bool>& IsInterVideoReady() const override { return InterReady; }
    int BannerHeight() const override { return Height; }
    Color BannerBackgroundColor() const override { return Color{1, 1, 1, 1}; }
    Color BannerCloseColor() const override { return Color{0, 0, 0, 1}; }
    Subscription TemporaryDisableBanner() override {
        ++Holds;
        // Holds is a balance, not a total: two calls with one subscription disposed leave it at 1.
        // The callback captures this, so the fake must outlive the subscriptions it hands out.
        return Subscription([this] { --Holds; });
    }
    void RefreshBanner() override { ++Refreshes; }
    Task<AdLoadResult> LoadRewardVideoAsync() override {
        // Counting comes before the script runs, so a script can depend on the attempt, for
        // instance failing while RewardLoads is 1 and succeeding at 2.
        ++RewardLoads;
        return LoadReward();
    }
    Task<AdLoadResult> LoadInterVideoAsync() override {
        ++InterLoads;
        return LoadInter();
    }
    Task<AdShowResult> ShowRewardedVideoAsync(AdPlacementInfo placementInfo) override {
        ++RewardShows;
        return ShowReward(placementInfo);
    }
    Task<AdShowResult> ShowInterVideoAsync(AdPlacementInfo placementInfo) override {
        ++InterShows;
        return ShowInter(placementInfo);
    }

    static Task<AdLoadResult> NotWorking() { return Tasks::FromResult(AdLoadResult::MediatorError("not working")); }
    static Task<AdShowResult> NothingLoaded(const AdPlacementInfo&) { return Tasks::FromResult(AdShowResult::NotReady()); }

    ReactiveProperty<bool> Required{false};
    ReactiveProperty<bool> Active{false};
    Subject<AdShowResult> BannerEvents;
    Subject<Unit> BannerClicks;
    ReactiveProperty<bool> RewardReady{false};
    ReactiveProperty<bool> InterReady{false};
    int Height = 0;
    int Holds = 0;
    int Refreshes = 0;
    // Replace these scripts rather than clearing them, since calling an empty std::function throws
    // std::bad_function_call.
    std::function<Task<AdLoadResult>()> LoadReward = NotWorking;
    std::function<Task<AdLoadResult>()> LoadInter = NotWorking;
    std::function<Task<AdShowResult>(const AdPlacementInfo&)> ShowReward = NothingLoaded;
    std::function<Task<AdShowResult>(const AdPlacementInfo&)> ShowInter = NothingLoaded;
    int RewardLoads = 0;
    int InterLoads = 0;
    int RewardShows = 0;
    int InterShows = 0;
};

}  // namespace landrix::testing
