#pragma once

#include "engine/input/KeyCode.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

// One happening reported by an input source. Pointer events carry the finger id (the mouse is
// finger 0) and the screen position in pixels from the bottom-left corner; a move of a finger that
// is not down is the mouse hovering. A scroll is the mouse wheel's turn in notches (y away from
// the player positive).
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Acceleration, Scroll };

    Kind kind = Kind::PointerMove;
    int fingerId = 0;
    Vec2 position;
    KeyCode key = KeyCode::None;
    Vec3 acceleration;
    Vec2 scroll;

    static InputEvent Pointer(Kind kind, int fingerId, Vec2 position) {
        InputEvent event;
        event.kind = kind;
        event.fingerId = fingerId;
        event.position = position;
        return event;
    }
    static InputEvent Key(Kind kind, KeyCode key) {
        InputEvent event;
        event.kind = kind;
        event.key = key;
        return event;
    }
    static InputEvent Scroll(Vec2 notches) {
        InputEvent event;
        event.kind = Kind::Scroll;
        event.scroll = notches;
        return event;
    }
    static InputEvent Tilt(Vec3 acceleration) {
        InputEvent event;
        event.kind = Kind::Acceleration;
        event.acceleration = acceleration;
        return event;
    }
};

}  // namespace landrix
