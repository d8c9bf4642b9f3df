/*
 * Runs the ad timer popup on the rig's hand-stepped clock and checks its countdown label, its
 * slider, its closing by itself and its reward label. Build creates the popup from its template,
 * hands it the rig's services and leaves it inactive. Initialize then sets the duration and the
 * reward, and has to come before the popup is shown.
 */
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpotEngineRig.h"
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopupTemplate.h"

namespace landrix {
namespace {

class AdTimerPopupTest : public testing::SpotEngineRig {
protected:
    AdTimerPopup& Build() {
        GameObject& root = GameObject::Create("AdTimer", &gameRoot.GetTransform());
        BuildAdTimerPopup(root);
        AdTimerPopup& popup = *root.GetComponent<AdTimerPopup>();
        popup.Construct(localizer, nullptr, navigation, timers);
        // The localizer of keys answers the key: the key is the format.
        popup._timerLabelKey = "{0} s";
        root.SetActive(false);
        return popup;
    }
};

TEST_F(AdTimerPopupTest, CountsThreeSecondsDownOnLabelAndSliderAndClosesItselfWithOk) {
    AdTimerPopup& popup = Build();
    popup.Initialize(3.0f, 0);
    EXPECT_EQ(popup._timerLabel->GetText(), "3 s");
    EXPECT_FALSE(popup._rewardLabel->GetGameObject().ActiveSelf()) << "no reward, no label";
    auto result = popup.ShowAndWaitForResult();
    std::vector<std::string> labels{popup._timerLabel->GetText()};
    std::vector<float> slider;
    FramesUntil([&] { return popup.State().Value() == PanelState::Show; });
    double seconds = 0;
    // A negative value means the popup has not begun to hide; only the first change away from Show
    // is recorded.
    double hidingAt = -1;
    while (!result.IsCompleted() && seconds < 10) {
        // Quarter seconds are exact in binary, so the sum gathers no rounding error and can be
        // compared with 2.25.
        Step(0.25);
        seconds += 0.25;
        if (hidingAt < 0 && popup.State().Value() != PanelState::Show) hidingAt = seconds;
        // The slider is sampled only when the label changes, which gives three values for four
        // labels. It holds the elapsed seconds: label "2 s" goes with 1, and "0 s" with 3.
        if (labels.back() != popup._timerLabel->GetText()) {
            labels.push_back(popup._timerLabel->GetText());
            slider.push_back(popup._timeSlider->Value());
        }
    }
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.GetResult(), PopupResult::Ok);
    EXPECT_EQ(labels, (std::vector<std::string>{"3 s", "2 s", "1 s", "0 s"}));
    EXPECT_EQ(slider, (std::vector<float>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(hidingAt, 2.25) << "it closes when less than a whole second is left";
}

TEST_F(AdTimerPopupTest, APositiveRewardIsWrittenWithTheFormat) {
    AdTimerPopup& popup = Build();
    popup._rewardLabelFormat = "Reward: {0}";
    popup.Initialize(3.0f, 5);
    EXPECT_TRUE(popup._rewardLabel->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup._rewardLabel->GetText(), "Reward: 5");
}

}  // namespace
}  // namespace landrix
