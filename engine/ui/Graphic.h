#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace landrix {

class Camera;
class Canvas;
class RectTransform;

// Something drawn in a canvas: an image or a text. It needs a RectTransform on its object.
// Drawing order is hierarchy order within the canvas: later siblings and children draw on top.
class Graphic : public Component {
public:
    ::landrix::Color GetColor() const { return _color; }
    void SetColor(::landrix::Color color) { _color = color; }
    // Whether pointers can hit it.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // A pointer at the screen point hits it: it is active and enabled, a raycast target, inside
    // its rectangle and every RectMask above it (seen through `eventCamera`, null for an overlay),
    // and every canvas group on and above it blocks raycasts.
    virtual bool Raycast(Vec2 screenPoint, const Camera* eventCamera) const;

protected:
    Graphic() = default;

private:
    ::landrix::Color _color = ::landrix::Color::white;
    bool _raycastTarget = true;
};

}  // namespace landrix
