#pragma once

#include <cstdint>

namespace landrix {

// The player's switch for music or for sounds. TemporaryMuted stands in for Enabled while
// something (an ad on screen) silences the game for a while; it is never what the player chose.
enum class AudioState : std::int32_t {
    Enabled = 0,
    Muted = 1,
    TemporaryMuted = 2,
};

}  // namespace landrix
