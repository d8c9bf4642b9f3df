/*
 * Drives the label and the slider from one TimerUtility countdown. Construct has to run before
 * Initialize, which needs the timer and the localizer. Initialize fills the widgets and starts
 * counting; each tick then refreshes them until the countdown hides the popup or DeInitialize
 * stops it.
 */
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopup.h"

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Utility/Timers/TimerUtility.h"
#include "engine/assets/FormatArg.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace landrix {

void AdTimerPopup::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                             IPlatformNavigationStack& navigationStack, TimerUtility& timer) {
    Popup::Construct(localizer, audioService, navigationStack);
    _timer = &timer;
}

void AdTimerPopup::Initialize(float timerDuration, std::int32_t reward) {
    _totalTimerDuration = timerDuration;
    // The widget references are optional, so each is tested before use.
    if (_rewardLabel) {
        if (reward <= 0)
            _rewardLabel->GetGameObject().SetActive(false);
        else
            _rewardLabel->SetText(FormatPattern(_rewardLabelFormat, {reward}));
    }
    _countdown = _timer->StartTimer(
        timerDuration, [this] { OnTimerCompleted(); }, [this](float timeLeft) { OnTimerSecondTick(timeLeft); });
    _timerTextFormat = Localizer()->Translate(_timerLabelKey);
    // Shows the full duration at once instead of waiting for the first tick.
    if (_timerLabel) _timerLabel->SetText(FormatPattern(_timerTextFormat, {timerDuration}));
    if (_timeSlider) {
        _timeSlider->SetMaxValue(timerDuration);
        _timeSlider->SetValue(0.0f);
    }
}

void AdTimerPopup::OnTimerSecondTick(float timeLeft) {
    if (_timerLabel) _timerLabel->SetText(FormatPattern(_timerTextFormat, {timeLeft}));
    // The slider fills up as time runs out: of 3 seconds, 1 left puts it at 2.
    if (_timeSlider) _timeSlider->SetValue(_totalTimerDuration - timeLeft);
}

void AdTimerPopup::DeInitialize() {
    // A popup closed early stops counting, so its callbacks never reach it afterwards.
    _countdown.Dispose();
    Popup::DeInitialize();
}

}  // namespace landrix
