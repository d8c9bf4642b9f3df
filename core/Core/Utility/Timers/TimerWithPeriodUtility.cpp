/*
 * Checks the arguments, then registers a period timer and starts it, in that order.
 */
#include "core/Core/Utility/Timers/TimerWithPeriodUtility.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace landrix {

void TimerWithPeriodUtility::StartTimer(DateTime startCalculationTime, float periodSeconds,
                                        std::function<void(int)> giveReward,
                                        PeriodTimerModel::TextUpdate onTimerUpdated, Subscription& timerDisposable) {
    if (!giveReward) throw std::invalid_argument("A period timer needs a reward callback");
    // A period of zero or less would report endless iterations.
    if (!(periodSeconds > 0)) throw std::invalid_argument("A period timer needs a positive period");
    auto model = std::make_shared<PeriodTimerModel>(Localizer(), Clock(), startCalculationTime, periodSeconds,
                                                    std::move(giveReward), std::move(onTimerUpdated));
    timerDisposable = Add(model);
    // If giveReward disposes the handle in here, the service may erase its entry at once; the
    // local model pointer keeps the timer alive until Initialize returns.
    model->Initialize();
}

}  // namespace landrix
