#pragma once

#include "engine/math/Vec2.h"

namespace landrix {

enum class TouchPhase {
    Began,       // the finger touched the screen in this frame
    Moved,       // it moved in this frame
    Stationary,  // it is down and did not move in this frame
    Ended,       // it left the screen in this frame
    Canceled,    // the system took the touch away in this frame
};

// One finger on the screen, as seen in the current frame. Positions are screen pixels from the
// bottom-left corner; the delta is the movement since the previous frame (zero when it began).
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace landrix
