/*
 * Drives a SpotButtonController through the spot engine of SpotEngineRig and checks its label,
 * whether its button can be pressed and what it emits. A test puts its spots into the config,
 * calls StartEngine, builds a button with MakeButton and has it tied to a spot by name. Tap clicks
 * the button and runs frames until a result comes out. Ad outcomes come from the scripted
 * mediator, and cooldowns pass when Step moves the clock. Expected labels are mostly localizer
 * keys with their arguments, because the test localizer answers the key.
 */
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpotEngineRig.h"
#include "core/Core/App/InappShop/BaseLootboxShopElement.h"
#include "core/Core/App/Wallet/Components/WalletCurrencyCountBar.h"
#include "engine/ui/Button.h"

namespace landrix {
namespace {

class SpotButtonControllerTest : public testing::SpotEngineRig {
protected:
    // Buttons follow this flag, so ads count as ready unless a test sets it back to false.
    SpotButtonControllerTest() { mediator.RewardReady.SetValue(true); }

    // Fills the controller's references by hand, then constructs it over the rig's services. It
    // shows no spot yet: the test, or the lootbox that owns the button, must still call
    // Initialize.
    SpotButtonController& MakeButton(const std::string& name = "SpotButton") {
        GameObject& object = GameObject::Create(name);
        Button& button = object.AddComponent<Button>();
        SpotButtonController& controller = object.AddComponent<SpotButtonController>();
        controller._button = Ref<Button>(button);
        controller._text = Ref<Text>(GameObject::Create("Label", &object.GetTransform()).AddComponent<Text>());
        controller.Construct(localizer, ads, wallet.profile, engine);
        return controller;
    }
    static std::string Label(const SpotButtonController& controller) { return controller._text->GetText(); }
    static bool Usable(const SpotButtonController& controller) { return controller._button->Interactable(); }

    // Taps the button and runs frames until its result is out, closing a reward popup.
    SpotResult Tap(SpotButtonController& controller) {
        std::vector<SpotResult> results;
        // Subscribed before the click, so a result that comes out within the click itself is not
        // missed.
        auto seen = controller.OnSpotCalledComplete().Subscribe([&](const SpotResult& r) { results.push_back(r); });
        Click(*controller._button);
        // The frame limit turns a call that never ends into a failed expectation instead of a
        // hang.
        for (int frame = 0; frame < 600 && results.empty(); ++frame) {
            // The popup is looked up anew each frame because there may be none yet, and Ok is
            // pressed only once it has reached Show.
            if (auto* popup = RewardPopup(); popup && popup->State().Value() == PanelState::Show) popup->Ok();
            loop.Frame();
        }
        EXPECT_EQ(results.size(), 1u);
        // The expectation above does not stop the test, so an empty list needs a stand-by result:
        // front() on it would be undefined.
        return results.empty() ? SpotResult(SpotResultType::Empty, "none") : results.front();
    }
};

TEST_F(SpotButtonControllerTest, AThreeAdCycleCountsOnTheLabelAndStartsAgainAtZero) {
    // Each pair is a cycle's cooldown in seconds, with -1 for no wait, and the number of ads it
    // takes. Here three ads end the first cycle and one ad ends the second.
    AddRewardSpot("Chest", {{-1, 3}, {-1, 1}}, CyclesResetType::Never);
    StartEngine();
    SpotButtonController& button = MakeButton();
    button.Initialize("Chest");
    EXPECT_EQ(Label(button), "spot_button_multiple_ad(0, 3)");
    EXPECT_EQ(button.CyclesLeft(), 2);
    Tap(button);
    Tap(button);
    EXPECT_EQ(Label(button), "spot_button_multiple_ad(2, 3)");
    EXPECT_TRUE(Usable(button));

    // The third ad completes the cycle: the count goes from 2 back to 0 and the cycles left fall
    // from 2 to 1. With no cooldown, the button can be tapped again at once.
    const SpotResult third = Tap(button);
    EXPECT_EQ(third.Result, SpotResultType::AllAdsWatchedSuccessfully);
    EXPECT_EQ(Label(button), "spot_button_multiple_ad(0, 3)");
    EXPECT_EQ(button.CyclesLeft(), 1);

    // The last, one-ad cycle: afterwards the spot cannot be called.
    Tap(button);
    EXPECT_EQ(Label(button), "spot_button_reward_granted");
    EXPECT_FALSE(Usable(button));
    EXPECT_FALSE(button.IsAbleToUse().Value());
    EXPECT_EQ(button.CyclesLeft(), 0);
}

TEST_F(SpotButtonControllerTest, ACooldownShowsItsCountdownSwapsTheElementsAndEndsUsableAgain) {
    // The 120 second wait follows the first cycle's only ad. The second cycle gives the button
    // something to offer once the wait is over.
    AddRewardSpot("Chest", {{120, 1}, {-1, 1}}, CyclesResetType::NextDay);
    StartEngine();
    SpotButtonController& button = MakeButton();
    button._needShowTimerOnCd = true;
    GameObject& hidden = GameObject::Create("Hidden");
    GameObject& shown = GameObject::Create("Shown");
    // Starts inactive, so finding it active after the tap proves that the cooldown switched it on.
    shown.SetActive(false);
    button._elementsToHideOnCd = {Ref<GameObject>(hidden)};
    button._elementsToShowOnCd = {Ref<GameObject>(shown)};
    button.Initialize("Chest");
    EXPECT_EQ(Label(button), "spot_button_single_ad");

    Tap(button);
    EXPECT_FALSE(Usable(button));
    EXPECT_FALSE(hidden.ActiveSelf());
    EXPECT_TRUE(shown.ActiveSelf());
    // Tap runs frames without setting clock.Now, so the countdown is exact: 120 - 10 = 110, then
    // 100, and the last step of 100 brings it to zero.
    Step(10);
    EXPECT_EQ(Label(button), "110s long");
    Step(10);
    EXPECT_EQ(Label(button), "100s long");
    Step(100);
    EXPECT_TRUE(Usable(button)) << "the countdown's end builds the view again";
    EXPECT_EQ(Label(button), "spot_button_single_ad");
    mediator.RewardReady.SetValue(false);
    EXPECT_FALSE(Usable(button)) << "then it follows the ad's readiness";
}

TEST_F(SpotButtonControllerTest, WithoutTheCountdownACoolingSpotReadsGrantedUntilSetUpAgain) {
    AddRewardSpot("Chest", {{60, 1}, {-1, 1}}, CyclesResetType::NextDay);
    StartEngine();
    SpotButtonController& button = MakeButton();
    button.Initialize("Chest");
    Tap(button);
    EXPECT_EQ(Label(button), "spot_button_reward_granted");
    // 100 seconds are well past the 60 second cooldown, so only the missing countdown can keep the
    // button unusable.
    Step(100);
    EXPECT_FALSE(Usable(button)) << "nothing watches the cooldown";
    // Setting the spot again reads its state afresh: the wait is over and the second cycle is
    // open.
    button.SetSpotInfo("Chest");
    EXPECT_TRUE(Usable(button));
}

TEST_F(SpotButtonControllerTest, TheButtonFollowsAdReadinessUntilSwitchedOff) {
    AddRewardSpot("Chest", {{-1, 1}}, CyclesResetType::Never);
    // Undoes the fixture's default before the button exists, so its very first view is built
    // without a ready ad. The label does not depend on this, only the button's usability does.
    mediator.RewardReady.SetValue(false);
    StartEngine();
    SpotButtonController& button = MakeButton();
    button.Initialize("Chest");
    EXPECT_EQ(Label(button), "spot_button_single_ad");
    EXPECT_FALSE(Usable(button)) << "no ad loaded yet";
    mediator.RewardReady.SetValue(true);
    EXPECT_TRUE(Usable(button));
    button.ChangeInteractionState(false);
    // Both changes are needed: a button that still followed readiness would be usable again after
    // the second one.
    mediator.RewardReady.SetValue(false);
    mediator.RewardReady.SetValue(true);
    EXPECT_FALSE(Usable(button)) << "switched off, readiness no longer moves it";
    // Readiness is already true and does not change here, so switching on must take up the current
    // value and not wait for the next change.
    button.ChangeInteractionState(true);
    EXPECT_TRUE(Usable(button));
}

TEST_F(SpotButtonControllerTest, LabelsPerActivityAndErrorForAMissingSpot) {
    AddSpot("Empty", SpotActivityType::None);
    AddSpot("Inter", SpotActivityType::Inter);
    SpotModel& pay = AddSpot("Pay", SpotActivityType::PayWithInGameCurrency);
    pay.PriceCurrency = "Money";
    pay.PriceAmount = 250;
    StartEngine();
    // A paid spot shows its bare price in place of a localizer key. "Missing" was never added to
    // the config, and its button must show ERROR and log the spot's name without throwing.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Empty", "spot_button_empty"}, {"Inter", "spot_button_single_ad"}, {"Pay", "250"}, {"Missing", "ERROR"}};
    for (const auto& [spot, label] : cases) {
        SCOPED_TRACE(spot);
        SpotButtonController& button = MakeButton(spot);
        button.Initialize(spot);
        EXPECT_EQ(Label(button), label);
    }
    EXPECT_TRUE(log.Contains("Спот Missing не создан в конфиге."));
}

TEST_F(SpotButtonControllerTest, ASecondTapWhileTheCallRunsDoesNothing) {
    AddRewardSpot("Chest", {{-1, 2}}, CyclesResetType::Never);
    CompletionSource<AdShowResult> pending;
    // Replaces the rig's instant answer, so the ad stays on screen until the test completes
    // `pending`. nextShow has no effect in this test.
    mediator.ShowReward = [&](const AdPlacementInfo&) { return pending.GetTask(); };
    StartEngine();
    SpotButtonController& button = MakeButton();
    button.Initialize("Chest");
    int started = 0;
    std::vector<SpotResult> results;
    auto starts = button.OnSpotCallStarted().Subscribe([&](const Unit&) { ++started; });
    auto ends = button.OnSpotCalledComplete().Subscribe([&](const SpotResult& r) { results.push_back(r); });
    Click(*button._button);
    // Gives the first call frames to reach the mediator, so the second click lands while the ad is
    // still showing.
    loop.Frames(3);
    Click(*button._button);
    loop.Frames(3);
    // The second click is dropped at the button: no second start is announced and no second ad is
    // requested.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(mediator.RewardShows, 1);
    // Ends the ad as watched. One ad of two leaves the cycle open, and the result arrives without
    // a popup being closed.
    pending.TrySetResult(AdShowResult(AdShowState::Showed, false, ""));
    FramesUntil([&] { return !results.empty(); });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(Label(button), "spot_button_multiple_ad(1, 2)");
    // `pending` is already completed, so the mediator now hands out a finished task and this ad
    // ends at once.
    Tap(button);
    EXPECT_EQ(started, 2) << "usable again once the call ended";
}

TEST_F(SpotButtonControllerTest, ACountBarTurnsEveryResultOfItsButtonIntoAClick) {
    AddSpot("Empty", SpotActivityType::None);
    StartEngine();
    SpotButtonController& button = MakeButton();
    button.Initialize("Empty");
    GameObject& object = GameObject::Create("Counter");
    auto& bar = object.AddComponent<WalletCurrencyCountBar>();
    bar.Currency = "Money";
    bar.IsClickable = true;
    bar.SpotButtonController = Ref<SpotButtonController>(button);
    bar.CounterText = &GameObject::Create("Count", &object.GetTransform()).AddComponent<Text>();
    bar.Construct(wallet.wallet);
    int clicks = 0;
    auto clicked = bar.Clicked().Subscribe([&](const Unit&) { ++clicks; });
    // The taps go to the spot button and not to the bar, so both clicks counted here come from the
    // button's results.
    Tap(button);
    Tap(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(SpotButtonControllerTest, ALootboxShowsTheViewsForItsButtonsUsabilityAndReportsPurchases) {
    // Counts the purchase hook, which is the only thing a concrete lootbox adds in this test.
    struct Lootbox final : BaseLootboxShopElement {
        int bought = 0;
        void OnLootboxBought() override { ++bought; }
    };
    AddRewardSpot("Box", {{-1, 1}}, CyclesResetType::Never).RewardCurrency = "None";
    StartEngine();
    GameObject& object = GameObject::Create("Lootbox");
    Lootbox& lootbox = object.AddComponent<Lootbox>();
    // The button is handed over without a spot: the lootbox's own Initialize passes "Box" on to
    // it.
    lootbox._button = Ref<SpotButtonController>(MakeButton());
    GameObject& buyView = GameObject::Create("Buy");
    GameObject& soldOutView = GameObject::Create("SoldOut");
    // Each entry pairs a usability value with the view to show for it, so exactly one of the two
    // is active at a time.
    lootbox._viewModels = {{true, Ref<GameObject>(buyView)}, {false, Ref<GameObject>(soldOutView)}};
    lootbox.Initialize("Box");
    EXPECT_TRUE(buyView.ActiveSelf());
    EXPECT_FALSE(soldOutView.ActiveSelf());

    // nextShow is read when the ad is shown, so it can be changed between taps. The closed ad
    // gives Error and does not use up the cycle, which is why the next tap can still buy.
    nextShow = AdShowState::Closed;
    EXPECT_EQ(Tap(*lootbox._button).Result, SpotResultType::Error);
    EXPECT_EQ(lootbox.bought, 0) << "a failed call buys nothing";
    nextShow = AdShowState::Showed;
    Tap(*lootbox._button);
    EXPECT_EQ(lootbox.bought, 1);
    EXPECT_FALSE(buyView.ActiveSelf()) << "the only cycle is used: the button is not usable";
    EXPECT_TRUE(soldOutView.ActiveSelf());
}

}  // namespace
}  // namespace landrix
