#pragma once

#include <cstdint>
#include <string>

namespace landrix {

// One day of the daily reward series: what it gives, how long it waits, and the spots that skip
// the wait for free or for a price.
struct DailySeriesRewardModel {
    std::string RewardType;
    std::int32_t RewardAmount = 0;
    std::int32_t SecondsTimoutBeforeReward = 0;
    std::string FreeSkipSpotName;
    std::string PayedSkipSpotName;
};

}  // namespace landrix
