#pragma once

#include <cstdint>

#include "engine/math/DateTime.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class IInternetTime;

// The player's place in the daily reward series.
class DailyRewardProgressModel {
public:
    ReactiveProperty<std::int32_t> Progress{0};
    DateTime LastResetTime = DateTime(1970, 1, 1);
    DateTime LastCollectedTime;
    bool IsWaitSkipped = false;

    // Starts the series over from now.
    void Reset(const IInternetTime& time);
    // One more reward taken, now.
    void RewardCollected(const IInternetTime& time);
};

}  // namespace landrix
