#pragma once

#include <cstdint>

namespace landrix {

// Interface sounds: a flying reward reaching its counter, a failure and a success.
enum class UiSounds : std::int32_t {
    MoneyFlyReachedCounter = 0,
    Fail = 1,
    Success = 2,
};

}  // namespace landrix
