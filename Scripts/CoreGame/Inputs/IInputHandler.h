#pragma once

#include "engine/math/Vec2.h"

namespace landrix {

// The board's view of the primary pointer for one frame.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    virtual bool IsInputEnable() const = 0;
    // The pointer went down this frame.
    virtual bool IsCursorDown() const = 0;
    // The pointer is held.
    virtual bool IsCursorPressed() const = 0;
    // The pointer was released this frame.
    virtual bool IsCursorUp() const = 0;
    // Screen pixels from the bottom-left.
    virtual Vec2 CursorPosition() const = 0;
};

}  // namespace landrix
