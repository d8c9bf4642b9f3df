/*
 * Tests a popup that offers two ways to recharge, an advertisement on the left and a payment of
 * in-game currency on the right, on top of a running spot engine. The fixture configures both
 * spots and starts the engine; each test then builds a popup, opens it, taps or presses back, and
 * steps frames until the result task completes. Failed attempts must leave that task pending,
 * while one success on either side completes it.
 */
#include "core/Core/App/EnergyMechanic/Popups/RechargeEnergyPopup.h"

#include <gtest/gtest.h>

#include "../../Monetization/Mediator/SpotEngineRig.h"
#include "core/Core/App/EnergyMechanic/Popups/RechargeEnergyPopupTemplate.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "engine/ui/Button.h"

namespace landrix {
namespace {

class RechargeEnergyPopupTest : public testing::SpotEngineRig {
protected:
    RechargeEnergyPopupTest() {
        // A reward ad is reported as ready from the start, so a failing left button in these tests
        // comes from the result of the show, not from a missing ad.
        mediator.RewardReady.SetValue(true);
        AddRewardSpot(SpotNames::Of(CoreSpots::RechargeEnergyPopupLeft), {{-1, 1}}, CyclesResetType::AfterClose)
            .RewardCurrency = "None";
        SpotModel& right = AddSpot(SpotNames::Of(CoreSpots::RechargeEnergyPopupRight), SpotActivityType::PayWithInGameCurrency);
        right.PriceCurrency = "Money";
        right.PriceAmount = 30;
        right.RewardAmount = 7;
        // The left spot was added first, so it is the front entry. Its 3 and the right spot's 7
        // differ on purpose in effect: swapped labels would fail the test.
        config.Spots.front().RewardAmount = 3;
        // The engine starts only once both spots are fully configured.
        StartEngine();
    }

    // Wires the popup and its two button controllers by hand with the same engine, then
    // deactivates the object so that it starts hidden and Open has something to show.
    RechargeEnergyPopup& Build() {
        GameObject& root = GameObject::Create("Recharge", &gameRoot.GetTransform());
        BuildRechargeEnergyPopup(root);
        auto& popup = *root.GetComponent<RechargeEnergyPopup>();
        popup.Construct(localizer, nullptr, navigation, engine);
        popup._leftButtonController->Construct(localizer, ads, wallet.profile, engine);
        popup._rightButtonController->Construct(localizer, ads, wallet.profile, engine);
        root.SetActive(false);
        return popup;
    }
    // Returns the still pending result once the popup has reached the Show state, so later taps
    // hit a popup that is fully open.
    Task<RechargeEnergyPopup::Result> Open(RechargeEnergyPopup& popup) {
        auto result = popup.ShowAndWaitForResult();
        FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
        return result;
    }
    // Waits a fixed 60 frames instead of for a result, because a failed attempt completes nothing
    // that could be waited for.
    void TapAndSettle(SpotButtonController& button) {
        Click(*button._button);
        loop.Frames(60);
    }
};

TEST_F(RechargeEnergyPopupTest, ShowsEachSpotsAmountAndClosesOnTheFirstSuccessOfEitherButton) {
    struct Case {
        const char* name;
        bool left;
    };
    for (const Case test : {Case{"left ad", true}, Case{"right payment", false}}) {
        SCOPED_TRACE(test.name);
        // Both cases share one engine and one wallet, so leftovers are cleared first. After the
        // left case the 30 Money added below is still unspent, and without the reset the right
        // button would succeed where it has to fail.
        engine.ElementHided(CoreSpots::RechargeEnergyPopupLeft);
        wallet.wallet.Currencies().Set("Money", 0, "test", "test");
        RechargeEnergyPopup& popup = Build();
        auto result = Open(popup);
        EXPECT_EQ(popup._headerText->GetText(), "recharge_energy_popup_header");
        EXPECT_EQ(popup._leftAmountText->GetText(), "recharge_energy_popup_amount(3)");
        EXPECT_EQ(popup._rightAmountText->GetText(), "recharge_energy_popup_amount(7)");

        // A failure of either kind leaves it open.
        nextShow = AdShowState::Closed;
        TapAndSettle(*popup._leftButtonController);
        TapAndSettle(*popup._rightButtonController);
        EXPECT_FALSE(result.IsCompleted());

        nextShow = AdShowState::Showed;
        // Exactly the price of the right spot, so a balance of 30 is enough to pay 30.
        wallet.wallet.Currencies().Add("Money", 30, "test", "test");
        TapAndSettle(test.left ? *popup._leftButtonController : *popup._rightButtonController);
        FramesUntil([&] { return result.IsCompleted(); });
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(result.GetResult(), RechargeEnergyPopup::Result::Recharged);
    }
}

TEST_F(RechargeEnergyPopupTest, ClosedWithTheBackKeyItAnswersNone) {
    RechargeEnergyPopup& popup = Build();
    auto result = Open(popup);
    navigation.PressBack();
    FramesUntil([&] { return result.IsCompleted(); });
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), RechargeEnergyPopup::Result::None);
}

}  // namespace
}  // namespace landrix
