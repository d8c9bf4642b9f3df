#pragma once

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace landrix {

class Camera;

// Cuts everything below it in the hierarchy to its object's rectangle: graphics draw only
// inside it and pointers hit them only inside it (a scroll view's viewport). Masks nest: what
// shows lies inside every enabled mask above. It needs a RectTransform on its object.
class RectMask final : public Component {
public:
    // Whether the screen point lies inside every enabled mask on the element's object and above it.
    // `eventCamera` is the camera the element's canvas is seen through, null for an overlay.
    static bool AllowsPoint(const Component& element, Vec2 screenPoint, const Camera* eventCamera);
};

}  // namespace landrix
