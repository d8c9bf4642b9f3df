#pragma once

#include <functional>
#include <string>

#include "engine/math/DateTime.h"

namespace landrix {

class IInternetTime;
class ILocalizer;

// Whole periods of the server clock counted from a start instant, each reported as an iteration.
class PeriodTimerModel {
public:
    using TextUpdate = std::function<void(const std::string&)>;

    PeriodTimerModel(const ILocalizer& localizer, const IInternetTime& clock, DateTime startCalculationTime,
                     float period, std::function<void(int)> iterationCompleted, TextUpdate onTimerUpdated);

    // Reports at once every period already over since the start, as one iteration of that many.
    void Initialize();
    // Reports the time left to the end of the period; when it has ended, one iteration of 1. A
    // period timer never finishes: answers false.
    bool Update();

private:
    void ApplyIteration(int count);

    const ILocalizer* _localizer;
    const IInternetTime* _clock;
    float _period;
    std::function<void(int)> _iterationCompleted;
    TextUpdate _onTimerUpdated;
    DateTime _startCalculationTime;
    DateTime _targetTime;
};

}  // namespace landrix
