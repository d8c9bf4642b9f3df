#pragma once

#include <functional>

#include "core/Core/Utility/Timers/PeriodTimerModel.h"
#include "core/Core/Utility/Timers/TimerService.h"
#include "engine/math/DateTime.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Periodic timers on the server clock. A timer reports the periods already over when it starts
// all at once, then at most one period a frame, forever, until its handle is disposed.
class TimerWithPeriodUtility : public TimerService<PeriodTimerModel> {
public:
    // The handle is handed out before the periods already over are reported, so giveReward may
    // dispose it. giveReward is required and the period must be positive
    // (std::invalid_argument otherwise); onTimerUpdated gets the long duration text.
    void StartTimer(DateTime startCalculationTime, float periodSeconds, std::function<void(int)> giveReward,
                    PeriodTimerModel::TextUpdate onTimerUpdated, Subscription& timerDisposable);
};

}  // namespace landrix
