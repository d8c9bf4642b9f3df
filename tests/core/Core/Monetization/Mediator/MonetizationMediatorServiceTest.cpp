/*
 * Plays ad, banner and purchase spots through the spot engine and checks the result of each call
 * together with the wallet, the saved progress and the cooldown and reset timers. A test adds its
 * spots and any saved progress first, then starts the engine, calls spots and steps the rig's
 * clock. Cycle progress is kept in the wallet's profile, which the engine reads at start-up and
 * changes as cycles complete and reset. Ads go to the scripted mediator, whose next show state is
 * chosen through nextShow.
 */
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "SpotEngineRig.h"
#include "core/Core/Monetization/Mediator/CoreSpots.h"

namespace landrix {
namespace {

using testing::SpotEngineRig;

class MonetizationMediatorServiceTest : public SpotEngineRig {
protected:
    // "AllAdsWatchedSuccessfully 2/2 next 1: Реворд ..." in one line for the asserts.
    static std::string Describe(const SpotResult& result) {
        // The array is indexed by the numeric value of the result type, so the names must stand in
        // the enum's order without gaps.
        static const char* const names[] = {"Empty",    "SuccessfullyShowed", "AllAdsWatchedSuccessfully",
                                            "Error",    "NotReady",           "CanNotBeCalled",
                                            "InsufficientCurrency", "SuccessfullyBought"};
        std::string text = names[static_cast<int>(result.Result)];
        if (result.AdProgress)
            text += " " + std::to_string(result.AdProgress->Current) + "/" + std::to_string(result.AdProgress->Target);
        // Zero means there is nothing to report and is left out, while -1 is printed and marks the
        // end of the last cycle.
        if (result.NextTarget != 0) text += " next " + std::to_string(result.NextTarget);
        return text + ": " + result.Message;
    }
    std::string CallText(const std::string& spot) { return Describe(Call(spot)); }
    // This asks only for a running cooldown timer. A spot without one can still be blocked because
    // its cycles are used up.
    bool Cooling(const std::string& spot) const { return engine.TryGetTimer(spot) != nullptr; }
};

const char* const WatchedOne = "SuccessfullyShowed 1/2: Реворд успешно показан";
// It starts at the colon so that each test can put its own progress and next target in front.
const char* const CycleDone = ": Реворд успешно показан и вся реклама отсмотрена";
const char* const NotCallable = "CanNotBeCalled: В данный момент спот не может быть вызван.";

TEST_F(MonetizationMediatorServiceTest, NextDaySpotCoolsDownBetweenCyclesAndOpensAgainAtTheNextDaysStart) {
    // Each pair holds the cooldown in seconds after the cycle and the number of ads in it: two ads
    // and a 60 second wait, then one ad with no cooldown.
    AddRewardSpot("Chest", {{60, 2}, {-1, 1}}, CyclesResetType::NextDay);
    StartEngine();

    EXPECT_EQ(CallText("Chest"), WatchedOne);
    // The reward is paid per finished cycle, not per ad: nothing after the first of two ads, 10
    // after the second.
    EXPECT_EQ(wallet.Balance("Money"), 0);
    EXPECT_EQ(CallText("Chest"), std::string("AllAdsWatchedSuccessfully 2/2 next 1") + CycleDone);
    EXPECT_EQ(wallet.Balance("Money"), 10);
    EXPECT_EQ(rewardPopupsClosed, 1);
    // The placement carries the number of ads watched before the show, so the first reads 0/2 and
    // the second 1/2.
    EXPECT_EQ(placements, (std::vector<std::string>{"Chest 0/2", "Chest 1/2"}));
    EXPECT_TRUE(Cooling("Chest"));
    EXPECT_TRUE(engine.ResetTimers().contains("Chest"));

    Step(30);
    EXPECT_EQ(CallText("Chest"), NotCallable);
    // 30 and 31 seconds together pass the 60 second cooldown, and the second cycle opens with its
    // single ad.
    Step(31);
    EXPECT_FALSE(Cooling("Chest")) << "the 60 second cooldown ended";
    EXPECT_EQ(CallText("Chest"), std::string("AllAdsWatchedSuccessfully 1/1 next -1") + CycleDone);
    EXPECT_EQ(wallet.Balance("Money"), 20);
    EXPECT_EQ(wallet.profile.AdsCyclesOnSpots.at("Chest").Progress, 2);
    EXPECT_FALSE(engine.IsSpotCanBeCalled("Chest")) << "every cycle is used";

    // 12:01:01 now; the reset is due at the next midnight.
    Step(12 * 3600 - 62);
    // 43138 seconds after 12:01:01 the clock reads 23:59:59, so the spot is still blocked; the two
    // seconds that follow carry it past midnight.
    EXPECT_FALSE(engine.IsSpotCanBeCalled("Chest"));
    Step(2);
    EXPECT_TRUE(engine.IsSpotCanBeCalled("Chest"));
    // A reset in the running game removes the saved entry altogether and leaves neither a reset
    // timer nor a cooldown timer behind.
    EXPECT_FALSE(wallet.profile.AdsCyclesOnSpots.contains("Chest"));
    EXPECT_TRUE(engine.ResetTimers().empty());
    EXPECT_TRUE(engine.CooldownTimers().empty());
    EXPECT_EQ(CallText("Chest"), WatchedOne) << "the first cycle again";
}

TEST_F(MonetizationMediatorServiceTest, NeverSpotHasNoCooldownAndStaysBlockedAfterItsLastCycle) {
    // The cycles are the same as for the next-day spot, which shows that the 60 second cooldown is
    // ignored under Never.
    AddRewardSpot("Chest", {{60, 2}, {-1, 1}}, CyclesResetType::Never);
    StartEngine();
    EXPECT_EQ(CallText("Chest"), WatchedOne);
    EXPECT_EQ(CallText("Chest"), std::string("AllAdsWatchedSuccessfully 2/2 next 1") + CycleDone);
    EXPECT_FALSE(Cooling("Chest")) << "no cooldown between cycles";
    EXPECT_EQ(CallText("Chest"), std::string("AllAdsWatchedSuccessfully 1/1 next -1") + CycleDone);
    // Three whole days pass without a reset, so no day change opens the spot again.
    Step(3 * 86400);
    EXPECT_EQ(CallText("Chest"), NotCallable);
    EXPECT_TRUE(engine.ResetTimers().empty());
    EXPECT_EQ(wallet.Balance("Money"), 20);
}

TEST_F(MonetizationMediatorServiceTest, AfterSecondsSpotResetsOnlyAfterItsLastCycle) {
    // Three cycles of one ad each and no cooldown, so every call finishes a cycle and the next one
    // can follow at once.
    SpotModel& spot = AddRewardSpot("Chest", {{-1, 1}, {-1, 1}, {-1, 1}}, CyclesResetType::AfterSeconds);
    spot.SecondsToReset = 300;
    StartEngine();
    // The first two cycles must not start the reset timer; the 300 seconds count from the end of
    // the third.
    for (int cycle = 1; cycle <= 2; ++cycle) {
        Call("Chest");
        EXPECT_TRUE(engine.ResetTimers().empty()) << "no reset timer after cycle " << cycle;
        EXPECT_TRUE(engine.IsSpotCanBeCalled("Chest"));
    }
    Call("Chest");
    EXPECT_TRUE(engine.ResetTimers().contains("Chest"));
    // A countdown ends in the first frame with less than one whole second left.
    Step(298.5);
    // After 298.5 of 300 seconds 1.5 are left and the spot stays blocked; one more second leaves
    // 0.5, less than a whole second, and the reset happens.
    EXPECT_EQ(CallText("Chest"), NotCallable);
    Step(1);
    EXPECT_TRUE(engine.IsSpotCanBeCalled("Chest"));
    EXPECT_FALSE(wallet.profile.AdsCyclesOnSpots.contains("Chest"));
}

TEST_F(MonetizationMediatorServiceTest, StartUpRestoresDueResetsAndRunningCooldowns) {
    AddRewardSpot("Daily", {{-1, 1}, {-1, 1}}, CyclesResetType::NextDay);
    AddRewardSpot("Cooling", {{600, 1}, {-1, 1}}, CyclesResetType::NextDay);
    const DateTime yesterday = clock.Now.AddDays(-1);
    // The saved progress has to be in place before StartEngine. Daily has used both of its cycles
    // and finished yesterday, so its reset is overdue; Cooling finished its first cycle 100
    // seconds ago and still has 500 of its 600 seconds to wait.
    wallet.profile.AdsCyclesOnSpots["Daily"] = SpotCyclesProgressModel{yesterday, 2};
    wallet.profile.AdsCyclesOnSpots["Cooling"] = SpotCyclesProgressModel{clock.Now.AddSeconds(-100), 1};
    StartEngine();
    ASSERT_EQ(engine.State(), ServiceState::Ready);

    EXPECT_TRUE(engine.IsSpotCanBeCalled("Daily")) << "the reset fell due while the game was closed";
    // A reset made up for at start-up keeps the entry, with the progress at zero and the old time,
    // unlike a reset in the running game, which removes it.
    EXPECT_EQ(wallet.profile.AdsCyclesOnSpots.at("Daily").Progress, 0);
    EXPECT_EQ(wallet.profile.AdsCyclesOnSpots.at("Daily").LastTriggerTime, yesterday);
    EXPECT_FALSE(engine.IsSpotCanBeCalled("Cooling"));
    // 498.5 of the remaining 500 seconds leave 1.5, so the spot still waits; the next second
    // brings it under one and ends the cooldown.
    Step(498.5);
    EXPECT_FALSE(engine.IsSpotCanBeCalled("Cooling"));
    Step(1);
    EXPECT_TRUE(engine.IsSpotCanBeCalled("Cooling")) << "600 seconds after the saved completion";
}

TEST_F(MonetizationMediatorServiceTest, AReviveSpotWithoutARewardCompletesWithoutPaymentOrPopup) {
    SpotModel& spot = AddRewardSpot(SpotNames::Of(CoreSpots::RevivePopupRevive), {{-1, 1}}, CyclesResetType::AfterClose);
    // The currency name "None" means no reward, so the engine skips both the payment and the
    // reward popup.
    spot.RewardCurrency = "None";
    StartEngine();
    // The result is taken without running a frame, so the call has to complete at once, with no
    // popup to wait for.
    const SpotResult result = engine.CallSpot(CoreSpots::RevivePopupRevive).GetResult();
    EXPECT_EQ(Describe(result), std::string("AllAdsWatchedSuccessfully 1/1 next -1") + CycleDone);
    EXPECT_EQ(result.ActivityType, SpotActivityType::Reward);
    EXPECT_EQ(rewardPopupsClosed, 0);
    EXPECT_EQ(RewardPopup(), nullptr);
    EXPECT_TRUE(wallet.batches.empty());
    // The only cycle is used, and under AfterClose the spot stays blocked until its element is
    // reported hidden.
    EXPECT_FALSE(engine.IsSpotCanBeCalled(CoreSpots::RevivePopupRevive));
    engine.ElementHided(CoreSpots::RevivePopupRevive);
    EXPECT_TRUE(engine.IsSpotCanBeCalled(CoreSpots::RevivePopupRevive)) << "closing the element resets it";
}

TEST_F(MonetizationMediatorServiceTest, EachActivityAnswersItsResultAndTheCallIsCounted) {
    // The rows run in order on one engine and one wallet, so moneyAfter is a running balance and
    // moving a row changes the numbers after it.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string expected;
        bool success;
        int moneyAfter;
    };
    AddSpot("Empty", SpotActivityType::None);
    AddSpot("Inter", SpotActivityType::Inter);
    AddSpot("BannerOn", SpotActivityType::Banner).IsActivateBanner = true;
    SpotModel& pay = AddSpot("Pay", SpotActivityType::PayWithInGameCurrency);
    pay.PriceCurrency = "Money";
    pay.PriceAmount = 30;
    AddRewardSpot("Chest", {{-1, 2}}, CyclesResetType::Never);
    wallet.wallet.Currencies().Add("Money", 50, "test", "test");
    StartEngine();
    // The first Pay takes 30 of 50 and leaves 20, so the second cannot afford the price and takes
    // nothing. An ad that is not ready still counts as a success, while a failed show does not.
    const std::vector<Case> cases = {
        {"Empty", {}, "Empty: Спот пустой. Ничего не настроено.", true, 50},
        {"Inter", {}, "AllAdsWatchedSuccessfully 1/1: Интер успешно показан и вся реклама отсмотрена", true, 50},
        {"Inter", [this] { nextShow = AdShowState::NotReady; }, "NotReady: Интер не готов", true, 50},
        {"Inter", [this] { nextShow = AdShowState::MediatorError; }, "Error: Произошла ошибка во время показа интера",
         false, 50},
        {"Chest", [this] { nextShow = AdShowState::NotReady; }, "NotReady: Реворд не готов", true, 50},
        {"Chest", [this] { nextShow = AdShowState::Closed; }, "Error: Произошла ошибка во время показа реворда", false,
         50},
        {"BannerOn", {}, "SuccessfullyShowed: IsBannerRequired = True", true, 50},
        {"Pay", {}, "SuccessfullyBought: Оплата прошла успешно.", true, 20},
        {"Pay", {}, "InsufficientCurrency: Не хватает валюты Money", false, 20},
        {"Missing", {}, NotCallable, false, 20},
    };
    std::vector<std::string> called;
    auto seen = engine.SpotHasBeenCalled().Subscribe([&](const std::string& name) { called.push_back(name); });
    // The count object is fetched before the calls and read after them, so it has to be live and
    // not a snapshot.
    const auto interCalls = engine.GetSpotCallProgress("Inter");
    EXPECT_EQ(interCalls->Value(), 0);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.expected);
        // The show state is put back first, because a row that arranges another one would
        // otherwise pass it on to the next.
        nextShow = AdShowState::Showed;
        if (test.arrange) test.arrange();
        const SpotResult result = Call(test.name);
        EXPECT_EQ(Describe(result), test.expected);
        EXPECT_EQ(result.IsSuccess(), test.success);
        EXPECT_EQ(wallet.Balance("Money"), test.moneyAfter);
    }
    EXPECT_TRUE(mediator.Required.Value());
    EXPECT_EQ(interCalls->Value(), 3) << "the count object follows the calls";
    // The purchase refused for lack of money counts as a call too, so two calls are reached with
    // one payment.
    EXPECT_TRUE(engine.IsSpotCalledNeededTimes("Pay", 2));
    EXPECT_FALSE(engine.IsSpotCalledNeededTimes("Missing", 0)) << "a refused call is not counted";
    // Ten rows run, and the unknown spot is the one that is not announced.
    EXPECT_EQ(called.size(), 9u);
    EXPECT_EQ(wallet.profile.AdsProgressOnSpots.at("Chest"), 0) << "failed ads leave the watched count";
}

TEST_F(MonetizationMediatorServiceTest, ABannerSpotWithoutAMediatorIsAnError) {
    AddSpot("Banner", SpotActivityType::Banner);
    MonetizationMediatorService bare;
    // This engine is made without a mediator, so the banner has nowhere to go; the call answers an
    // error and writes the same words to the log.
    Make(bare, nullptr);
    const SpotResult result = bare.CallSpot("Banner").GetResult();
    EXPECT_EQ(Describe(result), "Error: No ads mediator added");
    EXPECT_TRUE(log.Contains("No ads mediator added"));
}

TEST_F(MonetizationMediatorServiceTest, TheInputLockIsReleasedWhenTheAdThrowsOrTheSpotHasNoCycle) {
    AddRewardSpot("NoCycles", {}, CyclesResetType::Never);
    AddRewardSpot("Throws", {{-1, 1}}, CyclesResetType::Never);
    AddSpot("InterThrows", SpotActivityType::Inter);
    StartEngine();

    const SpotResult empty = Call("NoCycles");
    // A spot without cycles is answered with an error that names it, not with an exception, so the
    // faulty spot can be found from the message and the log.
    EXPECT_EQ(empty.Result, SpotResultType::Error);
    EXPECT_NE(empty.Message.find("NoCycles"), std::string::npos);
    EXPECT_TRUE(log.Contains("NoCycles"));

    mediator.ShowInter = mediator.ShowReward = [](const AdPlacementInfo&) -> Task<AdShowResult> {
        throw std::runtime_error("sdk crashed");
    };
    // Rewarded and interstitial ads are both tried, since each must release the input lock when
    // its show throws.
    for (const char* spot : {"Throws", "InterThrows"}) {
        SCOPED_TRACE(spot);
        auto call = engine.CallSpot(spot);
        for (int frame = 0; frame < 10 && !call.IsCompleted(); ++frame) loop.Frame();
        ASSERT_TRUE(call.IsCompleted());
        // Taking the result rethrows the show's exception, so completion is checked first and the
        // frames are run by hand.
        EXPECT_THROW(call.GetResult(), std::runtime_error);
        EXPECT_TRUE(events->Enabled());
        EXPECT_FALSE(engine.IsSpotCalledNeededTimes(spot, 1)) << "a failed call is not counted";
    }
}

TEST_F(MonetizationMediatorServiceTest, TheOfferPaysAfterItsPopupAndChecksTheBalanceAgainThen) {
    SpotModel& offer = AddSpot("Offer", SpotActivityType::OfferForInGameCurrency);
    offer.PriceCurrency = "Money";
    offer.PriceAmount = 40;
    offer.RewardCurrency = "Gems";
    offer.RewardAmount = 5;
    wallet.wallet.Currencies().Add("Money", 50, "test", "test");
    StartEngine();

    // The price of 40 leaves 10 of 50 Money, and the 5 Gems come on top of the 100 the rig starts
    // with.
    EXPECT_EQ(Describe(Call("Offer")), "SuccessfullyBought: Покупка прошла успешно.");
    EXPECT_EQ(wallet.Balance("Money"), 10);
    EXPECT_EQ(wallet.Balance("Gems"), 105);

    // 10 and 30 make exactly the price of 40, so the first balance check passes and the popup
    // opens.
    wallet.wallet.Currencies().Add("Money", 30, "test", "test");
    auto call = engine.CallSpot("Offer");
    FramesUntil([&] { return RewardPopup() && RewardPopup()->State().Value() == PanelState::Show; });
    // Spent elsewhere while the popup is up.
    wallet.wallet.Currencies().Remove("Money", 20, "test", "test");
    // The 20 left no longer cover the price when Ok is pressed. Without the second check the offer
    // would overdraw the wallet or give the Gems away.
    RewardPopup()->Ok();
    FramesUntil([&] { return call.IsCompleted(); });
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(Describe(call.GetResult()), "InsufficientCurrency: Не хватает валюты Money");
    EXPECT_EQ(wallet.Balance("Money"), 20) << "nothing is taken";
    EXPECT_EQ(wallet.Balance("Gems"), 105);
}

TEST_F(MonetizationMediatorServiceTest, AWarnedInterstitialShowsAfterTheTimerPopupClosesItself) {
    SpotModel& spot = AddSpot("Warned", SpotActivityType::Inter);
    spot.IsShowWarningPopupBeforeAd = true;
    StartEngine();
    auto call = engine.CallSpot("Warned");
    auto& loader = container.Resolve<IPanelLoaderT<AdTimerPopup>>();
    // Adds up only the steps in which the popup is fully shown, so its opening and closing do not
    // count.
    double shownFor = 0;
    for (int frame = 0; frame < 600 && !call.IsCompleted(); ++frame) {
        Step(0.25);
        if (AdTimerPopup* popup = loader.Panel(); popup && popup->State().Value() == PanelState::Show) {
            shownFor += 0.25;
            // The ad has to wait for the warning to go; a single placement, 0/1, is recorded after
            // that.
            EXPECT_TRUE(placements.empty()) << "no ad while the popup is up";
        }
    }
    ASSERT_TRUE(call.IsCompleted());
    EXPECT_EQ(call.GetResult().Result, SpotResultType::AllAdsWatchedSuccessfully);
    EXPECT_EQ(placements, (std::vector<std::string>{"Warned 0/1"}));
    // The popup's state is sampled every quarter second, so the bounds allow half a second on
    // either side of two.
    EXPECT_GE(shownFor, 1.5) << "the three second countdown closes about two seconds after it starts";
    EXPECT_LE(shownFor, 2.5);
}

}  // namespace
}  // namespace landrix
