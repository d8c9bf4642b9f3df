#pragma once

#include <cstdint>

namespace landrix {

// The player's vibration switch.
enum class VibrationState : std::int32_t {
    Enabled = 0,
    Disabled = 1,
};

}  // namespace landrix
