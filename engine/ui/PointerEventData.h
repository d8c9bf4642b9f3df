#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/RaycastResult.h"

namespace landrix {

// One pointer (a finger, or the mouse as finger 0) as the event system tracks it from press to
// release, handed to every pointer handler. Positions are screen pixels from the bottom-left.
struct PointerEventData {
    int PointerId = 0;
    Vec2 Position;
    Vec2 Delta;  // since the previous frame
    Vec2 PressPosition;
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    // The object that took the press (handles pointer down or click), and the one being dragged.
    Ref<GameObject> PointerPress;
    Ref<GameObject> PointerDrag;
    bool Dragging = false;
    bool EligibleForClick = false;
    bool Used = false;

    void Use() { Used = true; }
    bool IsPointerMoving() const { return Delta.sqrMagnitude() > 0.0f; }
};

}  // namespace landrix
