#pragma once

#include <cstdint>

namespace landrix {

// The framework's own sounds: a button click, and a popup closing and opening.
enum class CommonSounds : std::int32_t {
    DefaultClick = 0,
    CloseWindow = 1,
    OpenWindow = 2,
};

}  // namespace landrix
