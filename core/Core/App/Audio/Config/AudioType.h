#pragma once

#include <cstdint>

namespace landrix {

// Which of the player's mute states governs a category; only Sound categories stop on focus loss.
enum class AudioType : std::int32_t {
    Music = 0,
    Sound = 1,
};

}  // namespace landrix
