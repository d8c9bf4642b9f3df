/*
 * Moves the daily reward series along by server time: Reset puts it back to the start,
 * RewardCollected advances it by one, and both end a skipped wait.
 */
#include "core/Core/App/InappShop/DailyRewardProgressModel.h"

#include "core/Core/System/IInternetTime.h"

namespace landrix {

void DailyRewardProgressModel::Reset(const IInternetTime& time) {
    LastResetTime = time.ServerNow();
    IsWaitSkipped = false;
    LastCollectedTime = DateTime(1970, 1, 1);
    // Set last, so that a subscriber told of the change finds the times and the flag already
    // updated.
    Progress.SetValue(0);
}

void DailyRewardProgressModel::RewardCollected(const IInternetTime& time) {
    LastCollectedTime = time.ServerNow();
    IsWaitSkipped = false;
    Progress.SetValue(Progress.Value() + 1);
}

}  // namespace landrix
