#pragma once

#include <functional>
#include <string>

#include "engine/math/DateTime.h"

namespace landrix {

class IInternetTime;
class ILocalizer;

// One countdown to an instant of the server clock.
class TimerModel {
public:
    using TextUpdate = std::function<void(const std::string&)>;
    using SecondsUpdate = std::function<void(float)>;

    TimerModel(const ILocalizer& localizer, const IInternetTime& clock, float seconds, std::function<void()> onComplete,
               TextUpdate onTimerUpdated, SecondsUpdate onTimerUpdatedFloat, bool shortTimeFormat);

    // Reports the whole seconds left; at less than one whole second left it completes and answers
    // true (the countdown is over).
    bool Update();

private:
    const ILocalizer* _localizer;
    const IInternetTime* _clock;
    DateTime _targetTime;
    std::function<void()> _onComplete;
    TextUpdate _onTimerUpdated;
    SecondsUpdate _onTimerUpdatedFloat;
    bool _shortTimeFormat;
};

}  // namespace landrix
