/*
 * Moves a window one period long, from _startCalculationTime to _targetTime, along the server
 * clock. Initialize catches up on periods already over, Update polls for the end of the current
 * one, and both report and advance through ApplyIteration.
 */
#include "core/Core/Utility/Timers/PeriodTimerModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/System/IInternetTime.h"

namespace landrix {

PeriodTimerModel::PeriodTimerModel(const ILocalizer& localizer, const IInternetTime& clock,
                                   DateTime startCalculationTime, float period,
                                   std::function<void(int)> iterationCompleted, TextUpdate onTimerUpdated)
    : _localizer(&localizer),
      _clock(&clock),
      _period(period),
      _iterationCompleted(std::move(iterationCompleted)),
      _onTimerUpdated(std::move(onTimerUpdated)),
      _startCalculationTime(startCalculationTime),
      _targetTime(startCalculationTime.AddSeconds(period)) {}

void PeriodTimerModel::Initialize() {
    // With a period of 60 and 150 seconds gone, this gives 2: one report of 2, and the new window
    // starts at 120 seconds.
    const double periods = std::trunc((_clock->ServerNow() - _startCalculationTime).TotalSeconds() / _period);
    if (periods >= 1) {
        // Capped before the cast, since converting a double beyond the range of int is undefined.
        ApplyIteration(static_cast<int>(std::min(periods, static_cast<double>(std::numeric_limits<int>::max()))));
    } else {
        _targetTime = _startCalculationTime.AddSeconds(_period);
    }
}

bool PeriodTimerModel::Update() {
    const TimeSpan left = _targetTime - _clock->ServerNow();
    if (_onTimerUpdated) _onTimerUpdated(_localizer->Translate(static_cast<float>(std::trunc(left.TotalSeconds())), false));
    // One call reports at most one period; if several have passed, the following calls report them
    // one by one.
    if (left.TotalMilliseconds() <= 0) ApplyIteration(1);
    return false;
}

void PeriodTimerModel::ApplyIteration(int count) {
    _iterationCompleted(count);
    // The step is computed in single precision, as the period is.
    const float step = _period * static_cast<float>(count);
    // The start moves by whole periods, not to the current time, so a late Update does not delay
    // later ones.
    _startCalculationTime = _startCalculationTime.AddSeconds(step);
    _targetTime = _startCalculationTime.AddSeconds(_period);
}

}  // namespace landrix
