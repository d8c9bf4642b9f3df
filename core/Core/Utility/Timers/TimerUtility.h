#pragma once

#include <functional>

#include "core/Core/Utility/Timers/TimerModel.h"
#include "core/Core/Utility/Timers/TimerService.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Countdowns on the server clock. A countdown reports the whole seconds left each frame and
// completes in the first frame with less than one whole second left; disposing its handle first
// removes it without completing it.
class TimerUtility : public TimerService<TimerModel> {
public:
    // The time left as the localizer's duration text, short or long.
    Subscription StartTimer(float seconds, std::function<void()> onTimerCompleted,
                            TimerModel::TextUpdate onTimerUpdated, bool shortTimeFormat);
    // The whole seconds left.
    Subscription StartTimer(float seconds, std::function<void()> onTimerCompleted,
                            TimerModel::SecondsUpdate onTimerUpdated);
};

}  // namespace landrix
