/*
 * Counts down to an instant fixed on the server clock at construction, so time that passes without
 * an Update still counts. Each Update reports the whole seconds left and answers true when the
 * countdown is over.
 */
#include "core/Core/Utility/Timers/TimerModel.h"

#include <cmath>
#include <utility>

#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/System/IInternetTime.h"

namespace landrix {

TimerModel::TimerModel(const ILocalizer& localizer, const IInternetTime& clock, float seconds,
                       std::function<void()> onComplete, TextUpdate onTimerUpdated, SecondsUpdate onTimerUpdatedFloat,
                       bool shortTimeFormat)
    : _localizer(&localizer),
      _clock(&clock),
      _targetTime(clock.ServerNow().AddSeconds(seconds)),
      _onComplete(std::move(onComplete)),
      _onTimerUpdated(std::move(onTimerUpdated)),
      _onTimerUpdatedFloat(std::move(onTimerUpdatedFloat)),
      _shortTimeFormat(shortTimeFormat) {}

bool TimerModel::Update() {
    const double left = (_targetTime - _clock->ServerNow()).TotalSeconds();
    // Toward zero: a countdown past its instant reads a negative whole.
    const auto whole = static_cast<float>(std::trunc(left));
    if (_onTimerUpdated) _onTimerUpdated(_localizer->Translate(whole, _shortTimeFormat));
    if (_onTimerUpdatedFloat) _onTimerUpdatedFloat(whole);
    // The truncated value decides: 1.2 seconds left reads 1 and goes on, while 0.9 reads 0 and
    // completes.
    if (whole > 0) return false;
    if (_onComplete) _onComplete();
    // Nothing records the completion, so the caller must stop updating after true, or onComplete
    // runs again.
    return true;
}

}  // namespace landrix
