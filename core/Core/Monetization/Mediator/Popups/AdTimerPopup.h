#pragma once

#include <cstdint>
#include <string>

#include "core/Core/UI/Popups/Popup.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Slider;
class Text;
class TimerUtility;

// The warning before an interstitial: counts the seconds down on a label and a slider, with an
// optional reward label, and closes itself with Ok when the countdown ends.
class AdTimerPopup : public Popup {
public:
    // --- content ----------------------------------------------------------------------------------
    Ref<Text> _timerLabel;
    Ref<Slider> _timeSlider;
    // Formatted with the reward as {0}.
    std::string _rewardLabelFormat = "+{0}";
    Ref<Text> _rewardLabel;
    // Its text is formatted with the seconds left as {0}.
    std::string _timerLabelKey = "ad_timer_popup_timer";

    void Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService, IPlatformNavigationStack& navigationStack,
                   TimerUtility& timer);

    // Prepares and starts the countdown; the caller shows the popup afterwards. A reward of 0 or
    // less hides the reward label.
    void Initialize(float timerDuration, std::int32_t reward);

protected:
    void DeInitialize() override;

private:
    void OnTimerSecondTick(float timeLeft);
    void OnTimerCompleted() { HideWithResult(Result::Ok); }

    TimerUtility* _timer = nullptr;
    std::string _timerTextFormat;
    float _totalTimerDuration = 0.0f;
    Subscription _countdown;
};

}  // namespace landrix
