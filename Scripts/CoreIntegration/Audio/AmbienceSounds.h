#pragma once

#include <cstdint>

namespace landrix {

// Ambience under the menu and under a level.
enum class AmbienceSounds : std::int32_t {
    Menu = 0,
    Gameplay = 1,
};

}  // namespace landrix
