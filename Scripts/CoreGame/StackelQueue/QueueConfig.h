#pragma once

#include "engine/anim/Ease.h"
#include "engine/math/Vec3.h"

namespace landrix {

// Settings of the tray.
struct QueueConfig {
    // Scale of a tray figure, times the board's cell size.
    float QueueFigureScale = 1.0f;
    // Seconds of the tween that moves newly dealt figures into their slots, and its ease.
    float AppearAnimationDuration = 0.0f;
    Ease AppearAnimationEase = Ease::Linear;
    // Where a newly dealt figure starts, relative to its slot.
    Vec3 AppearPositionOffset;
    // Number of tray slots.
    int MaxQueueSize = 2;
};

}  // namespace landrix
