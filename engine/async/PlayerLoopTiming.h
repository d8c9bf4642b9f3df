#pragma once

#include <cstddef>

namespace landrix {

// The points of a frame, in the order they run.
enum class PlayerLoopTiming {
    Initialization,
    EarlyUpdate,
    FixedUpdate,
    PreUpdate,
    Update,
    PreLateUpdate,
    LateUpdate,
    PostLateUpdate,
};

inline constexpr std::size_t PlayerLoopTimingCount = 8;

}  // namespace landrix
