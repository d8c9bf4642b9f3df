/*
 * Each overload builds a TimerModel with one update callback set and the other null, then passes
 * it to Add, whose Subscription goes back to the caller.
 */
#include "core/Core/Utility/Timers/TimerUtility.h"

#include <memory>
#include <utility>

namespace landrix {

Subscription TimerUtility::StartTimer(float seconds, std::function<void()> onTimerCompleted,
                                      TimerModel::TextUpdate onTimerUpdated, bool shortTimeFormat) {
    // Localizer() and Clock() dereference pointers that Construct sets, so Construct must run
    // first.
    return Add(std::make_shared<TimerModel>(Localizer(), Clock(), seconds, std::move(onTimerCompleted),
                                            std::move(onTimerUpdated), nullptr, shortTimeFormat));
}

Subscription TimerUtility::StartTimer(float seconds, std::function<void()> onTimerCompleted,
                                      TimerModel::SecondsUpdate onTimerUpdated) {
    return Add(std::make_shared<TimerModel>(Localizer(), Clock(), seconds, std::move(onTimerCompleted), nullptr,
                                            std::move(onTimerUpdated), false));
}

}  // namespace landrix
