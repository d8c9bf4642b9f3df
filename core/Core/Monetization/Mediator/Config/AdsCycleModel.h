#pragma once

#include <cstdint>

namespace landrix {

// One cycle of a rewarded spot: the ads to watch, then the seconds to wait before the next cycle
// (-1: none).
struct AdsCycleModel {
    std::int32_t CoolDown = -1;
    std::int32_t AdsCount = 1;
};

}  // namespace landrix
