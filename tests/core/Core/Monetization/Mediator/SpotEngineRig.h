/*
 * Builds the spot engine with everything it depends on and leaves it unstarted. A test adds spots
 * with AddSpot or AddRewardSpot, then calls StartEngine, and only then calls spots, either
 * directly through Call or through a button. The fake mediator answers each ad request with a
 * finished task, taking the outcome from nextShow and noting the request in `placements`. Step
 * moves the server clock for cooldowns, while Call just runs frames and closes reward popups.
 */
#pragma once

// The spot engine over the real facade, wallet and countdowns: a scripted ad mediator, a server
// clock moved with the frames, and the reward and ad-timer popups loaded from plain templates.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../App/Wallet/WalletRig.h"
#include "../../UI/SystemView/SystemScreensFixture.h"
#include "../../Utility/Timers/ServerClockFixture.h"
#include "core/Core/Monetization/Advertisement/AdsInterWithTimerService.h"
#include "core/Core/Monetization/Advertisement/AdsService.h"
#include "core/Core/Monetization/Mediator/Config/SpotsConfig.h"
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopup.h"
#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/UI/Purchases/PurchaseResultPopup.h"
#include "core/Core/Utility/Timers/TimerUtility.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/FakeAdsMediator.h"

namespace landrix::testing {

class SpotEngineRig : public SystemScreensFixture {
protected:
    // The order matters: templates and timers are registered before the container resolves its
    // roots, and ads are constructed before the engine that is built over them.
    SpotEngineRig() {
        AddTemplate<PurchaseResultPopup>(KnownGuids::PURCHASE_RESULT);
        AddTemplate<NoInternetPopup>(KnownGuids::NO_INTERNET);
        AddTemplate<AdTimerPopup>(KnownGuids::ADS_TIMER_POPUP, [](AdTimerPopup& popup) {
            auto& root = popup.GetGameObject().GetTransform();
            popup._timerLabel = Ref<Text>(GameObject::Create("Timer", &root).AddComponent<Text>());
            popup._timeSlider = Ref<Slider>(GameObject::Create("Slider", &root).AddComponent<Slider>());
            popup._rewardLabel = Ref<Text>(GameObject::Create("Reward", &root).AddComponent<Text>());
            // The localizer of keys answers the key: the key is the format.
            popup._timerLabelKey = "{0}";
        });
        timers.Construct(localizer, clock);
        timers.Initialize();
        container.Bind<TimerUtility>().FromInstance(timers);
        auto& installer = GameObject::Create("Panels").AddComponent<CorePanelsInstaller>();
        installer.InstallBindings(container);
        container.ResolveRoots();
        // The ads service and the engine share one fake mediator, so a test's change to readiness
        // or outcome reaches both.
        ads.ConstructOver(reachability, wallet.profile, container.Resolve<IPanelLoaderT<NoInternetPopup>>(), &mediator);
        Make(engine, &mediator);
        // Ads are loaded at once and shown as the test says.
        mediator.LoadInter = mediator.LoadReward = [] { return Tasks::FromResult(AdLoadResult::Ready()); };
        // The lambda captures the rig and reads nextShow at each show, so a later change counts
        // for the next ad, interstitial or rewarded.
        mediator.ShowInter = mediator.ShowReward = [this](const AdPlacementInfo& placement) {
            // Written as origin, a space, then progress/demand: an ad with progress 1 and demand 3
            // ends in "1/3".
            placements.push_back(placement.Origin + " " + std::to_string(placement.Progress) + "/" +
                                 std::to_string(placement.Demand));
            return Tasks::FromResult(AdShowResult(nextShow, false, ""));
        };
    }
    // Runs before the members and the base fixture are destroyed, so the timers are shut down
    // while the clock and the loop still exist.
    ~SpotEngineRig() override { timers.Dispose(); }

    // Kept apart from the constructor so that a test can build another service over the same
    // wallet, config and timers, with a mediator of its choice.
    void Make(MonetizationMediatorService& service, IAdsMediator* withMediator) {
        service.Construct(wallet.wallet, config, ads, timers, wallet.profile,
                          container.Resolve<IPanelLoaderT<AdTimerPopup>>(),
                          container.Resolve<IPanelLoaderT<PurchaseResultPopup>>(), interWithTimer, clock,
                          withMediator);
    }

    // Starts the engine as the service loader does.
    void StartEngine() {
        // Loading must finish without a single frame, as no frames are run here.
        auto load = engine.Load();
        EXPECT_TRUE(load.IsCompleted());
    }

    // The returned reference points into config.Spots. Finish changing one spot before adding the
    // next, since growing the list may move its elements.
    SpotModel& AddSpot(std::string name, SpotActivityType type) {
        SpotModel spot;
        spot.SpotName = std::move(name);
        spot.ActivityType = type;
        config.Spots.push_back(spot);
        return config.Spots.back();
    }
    // Pays 10 Money by default; a test that needs another reward changes it through the returned
    // reference.
    SpotModel& AddRewardSpot(std::string name, std::vector<AdsCycleModel> cycles, CyclesResetType reset) {
        SpotModel& spot = AddSpot(std::move(name), SpotActivityType::Reward);
        spot.CyclesConfig = std::move(cycles);
        spot.ResetType = reset;
        spot.RewardCurrency = "Money";
        spot.RewardAmount = 10;
        return spot;
    }

    // Moves the server clock, then runs one frame.
    void Step(double seconds) {
        // The clock moves first, so the frame already sees the new time. Step(100) is one jump
        // followed by one frame, not 100 seconds of frames.
        clock.Now = clock.Now.AddSeconds(seconds);
        loop.Frame();
    }

    // May be null while no popup is loaded, so callers check it before use.
    PurchaseResultPopup* RewardPopup() { return container.Resolve<IPanelLoaderT<PurchaseResultPopup>>().Panel(); }

    // Runs frames until the call ends; a reward popup that comes up is closed by the player.
    SpotResult Call(const std::string& spot) {
        // Calls the engine directly with no button involved, and gives up after 600 frames.
        auto call = engine.CallSpot(spot);
        for (int frame = 0; frame < 600 && !call.IsCompleted(); ++frame) {
            if (auto* popup = RewardPopup(); popup && popup->State().Value() == PanelState::Show) {
                ++rewardPopupsClosed;
                EXPECT_TRUE(events->Enabled()) << "input is free while the reward popup is up";
                popup->Ok();
            }
            loop.Frame();
        }
        EXPECT_TRUE(call.IsCompleted()) << spot;
        EXPECT_TRUE(events->Enabled()) << "the call released its input lock";
        return call.GetResult();
    }

    // Members are destroyed in reverse order, so the engine goes before the config, ads, mediator,
    // timers and wallet it was built over. Keep it declared after them.
    WalletRig wallet;
    SteppedServerClock clock;
    TimerUtility timers;
    EventSystem* events = &GameObject::Create("EventSystem").AddComponent<EventSystem>();
    ReactiveProperty<NetworkService::NetworkState> reachability{NetworkService::NetworkState::Reachable};
    FakeAdsMediator mediator;
    AdsService ads;
    AdsInterWithTimerService interWithTimer;
    SpotsConfig config;
    MonetizationMediatorService engine;
    // Stays in force for all following ads until a test changes it.
    AdShowState nextShow = AdShowState::Showed;
    std::vector<std::string> placements;
    int rewardPopupsClosed = 0;
};

}  // namespace landrix::testing
