/*
 * Plays the revive popup through its possible endings: the countdown runs out, the revive button
 * is tapped, or the close button is tapped. The fixture registers the popup's three spots, starts
 * the engine and then builds popups over it; Open brings one up, frames move its countdown, and
 * clicks or ad answers complete its result. The tests follow the result task together with the
 * placements list and the mediator's counter, which show whether an ad was asked for and from
 * which spot.
 */
#include "core/Core/UI/RevivePanel/RevivePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Monetization/Mediator/SpotEngineRig.h"
#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/Monetization/Mediator/Components/SpotButtonController.h"
#include "core/Core/Monetization/Mediator/CoreSpots.h"
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopupTemplate.h"
#include "core/Core/UI/RevivePanel/RevivePopupTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace landrix {
namespace {

// A revive screen of the game's kind: no countdown, so no automatic close.
class ButtonsOnlyRevivePopup final : public RevivePopup {
protected:
    // The countdown starts from this hook, so an empty body also removes what the countdown does
    // for the close button: nothing unlocks it or fades it in.
    void AnimateReviveRestart() override {}
};

class RevivePopupTest : public testing::SpotEngineRig {
protected:
    // The spots are added before StartEngine so that the engine starts with all three. The close
    // spot has no activity, so tapping close shows no ad, while the automatic close is an
    // interstitial and leaves a placement behind.
    RevivePopupTest() {
        mediator.RewardReady.SetValue(true);
        AddRewardSpot(SpotNames::Of(CoreSpots::RevivePopupRevive), {{-1, 1}}, CyclesResetType::AfterClose)
            .RewardCurrency = "None";
        AddSpot(SpotNames::Of(CoreSpots::RevivePopupClose), SpotActivityType::None);
        AddSpot(SpotNames::Of(CoreSpots::RevivePopupAutoClose), SpotActivityType::Inter);
        StartEngine();
    }

    // The kit template with its components injected by hand.
    template <class TPopup = RevivePopup>
    TPopup& Build() {
        GameObject& root = GameObject::Create("Revive", &gameRoot.GetTransform());
        BuildRevivePopup<TPopup>(root);
        TPopup& popup = *root.GetComponent<TPopup>();
        popup.Construct(localizer, nullptr, navigation, wallet.config, engine);
        popup._reviveButton->Construct(localizer, ads, wallet.profile, engine);
        popup._closeButton->Construct(localizer, ads, wallet.profile, engine);
        root.SetActive(false);
        return popup;
    }
    // The group sits on the close button's own object. Its alpha and interactable flag are what
    // the countdown changes, so the tests read the button's state here.
    static CanvasGroup& CloseGroup(RevivePopup& popup) {
        return *popup._closeButton->GetGameObject().GetComponent<CanvasGroup>();
    }
    // Frames until the popup is up.
    void Open(Task<RevivePopupResult>& result, RevivePopup& popup) {
        // The task is stored in the caller's variable before any frame runs, so the caller can
        // keep watching it after Open returns.
        result = popup.ShowAndWaitForResult();
        FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
    }
};

TEST_F(RevivePopupTest, WithoutATapTheCountdownRunsTheAutoCloseSpotOnceAndClosesTheFadedInCloseButton) {
    RevivePopup& popup = Build();
    Task<RevivePopupResult> result;
    std::vector<std::string> numbers;
    Open(result, popup);
    EXPECT_EQ(popup._titleText->GetText(), "revive.popup.title");
    EXPECT_FLOAT_EQ(CloseGroup(popup).Alpha(), 0.0f);
    float fill = 0.0f;
    // The limit ends the loop if the popup never closes, and the assertion after it then reports
    // the failure.
    for (int frame = 0; frame < 240 && !result.IsCompleted(); ++frame) {
        const std::string number = popup._progressText->GetText();
        // A number is recorded only when it changes, so many frames of "3" give one entry. The
        // final list 3, 2, 1, 0 therefore proves that no number was skipped or came back.
        if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
        EXPECT_GE(popup._fillProgress->FillAmount(), fill);
        fill = popup._fillProgress->FillAmount();
        if (frame == 150) {
            EXPECT_TRUE(placements.empty()) << "no automatic close before the countdown ends";
        }
        loop.Frame();
    }
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), RevivePopupResult::Close);
    EXPECT_EQ(numbers, (std::vector<std::string>{"3", "2", "1", "0"}));
    EXPECT_EQ(placements, (std::vector<std::string>{"RevivePopupAutoClose 0/1"}));
    EXPECT_EQ(mediator.InterShows, 1) << "the automatic close runs once";
}

TEST_F(RevivePopupTest, TheCloseButtonBecomesUsableAndFadesInAfterTheCountdown) {
    // The interstitial stays pending until the test completes this source. That holds the popup
    // open after the countdown, which leaves time to watch the close button fade in.
    CompletionSource<AdShowResult> interOnScreen;
    mediator.ShowInter = [&](const AdPlacementInfo&) { return interOnScreen.GetTask(); };
    RevivePopup& popup = Build();
    Task<RevivePopupResult> result;
    Open(result, popup);
    EXPECT_FALSE(CloseGroup(popup).Interactable());
    // These frames carry the popup past the end of the countdown and into the fade: the button
    // already takes clicks while its alpha is still rising. Sixty more frames finish the fade.
    loop.Frames(200);
    EXPECT_TRUE(CloseGroup(popup).Interactable());
    EXPECT_GT(CloseGroup(popup).Alpha(), 0.2f);
    loop.Frames(60);
    EXPECT_FLOAT_EQ(CloseGroup(popup).Alpha(), 1.0f);
    EXPECT_FALSE(result.IsCompleted()) << "the auto-close interstitial is still on screen";
    interOnScreen.TrySetResult(AdShowResult(AdShowState::Showed, false, ""));
    FramesUntil([&] { return result.IsCompleted(); });
    EXPECT_EQ(result.GetResult(), RevivePopupResult::Close);
}

TEST_F(RevivePopupTest, ATapOnReviveStopsTheCountdownAndAnySuccessRevives) {
    struct Case {
        const char* name;
        AdShowState shown;
        bool revives;
    };
    // An ad that isn't ready still revives the player; one closed early doesn't, and leaves the
    // popup open.
    const Case cases[] = {{"ad watched", AdShowState::Showed, true},
                          {"ad not ready", AdShowState::NotReady, true},
                          {"ad closed early", AdShowState::Closed, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Every case expects its placement to read 0/1, so the revive spot, which resets after
        // close, is told that it was hidden and the recorded placements are emptied before the
        // next popup opens.
        engine.ElementHided(CoreSpots::RevivePopupRevive);
        placements.clear();
        nextShow = test.shown;
        RevivePopup& popup = Build();
        Task<RevivePopupResult> result;
        Open(result, popup);
        loop.Frames(60);
        Click(*popup._reviveButton->_button);
        const float fillAtTap = popup._fillProgress->FillAmount();
        EXPECT_LT(fillAtTap, 1.0f);
        // Longer than the whole countdown, which ends within 240 frames in the first test. Had the
        // tap not stopped it, the fill would have grown and an automatic close placement would
        // have been added.
        loop.Frames(300);
        EXPECT_EQ(result.IsCompleted(), test.revives);
        if (test.revives) {
            EXPECT_EQ(result.GetResult(), RevivePopupResult::Revive);
        }
        EXPECT_FLOAT_EQ(popup._fillProgress->FillAmount(), fillAtTap) << "the countdown stopped at the tap";
        EXPECT_EQ(placements, (std::vector<std::string>{"RevivePopupRevive 0/1"})) << "no automatic close";
        if (!test.revives) {
            EXPECT_TRUE(CloseGroup(popup).Interactable()) << "a failed revive leaves the close button usable";
            EXPECT_FLOAT_EQ(CloseGroup(popup).Alpha(), 1.0f);
            Click(*popup._closeButton->_button);
            FramesUntil([&] { return result.IsCompleted(); });
            EXPECT_EQ(result.GetResult(), RevivePopupResult::Close);
        }
    }
}

TEST_F(RevivePopupTest, ACloseTapClosesAndASubclassWithoutCountdownWaitsForAButton) {
    ButtonsOnlyRevivePopup& popup = Build<ButtonsOnlyRevivePopup>();
    Task<RevivePopupResult> result;
    Open(result, popup);
    // Far beyond the length of the normal countdown, so a close that was merely late would show up
    // here.
    loop.Frames(600);
    EXPECT_FALSE(result.IsCompleted()) << "no countdown, no automatic close";
    EXPECT_TRUE(placements.empty());
    // Without a countdown nothing makes the close button usable, so the test does it before
    // clicking.
    CloseGroup(popup).SetInteractable(true);
    Click(*popup._closeButton->_button);
    FramesUntil([&] { return result.IsCompleted(); });
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), RevivePopupResult::Close);
}

}  // namespace
}  // namespace landrix
