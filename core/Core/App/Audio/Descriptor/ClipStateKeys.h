#pragma once

#include <cstdint>

namespace landrix {

// Where one pooled source stands.
enum class ClipStateKeys : std::int32_t {
    Playing = 0,
    Stopping = 1,
    Stop = 2,
    Pausing = 3,
    Paused = 4,
};

}  // namespace landrix
