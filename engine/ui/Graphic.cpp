/*
 * Ties a drawn element to its rectangle and canvas, and decides whether a screen point hits it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransformUtility.h"

namespace landrix {

RectTransform* Graphic::GetRectTransform() const {
    // Null when the object has a plain Transform; Raycast then reports a miss.
    return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(*this);
}

bool Graphic::Raycast(Vec2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    if (!IsActiveAndEnabled() || !_raycastTarget || !rect) return false;
    // The rectangle test comes first, so the mask and group checks run only for points inside it.
    return RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera) &&
           RectMask::AllowsPoint(*this, screenPoint, eventCamera) && CanvasGroup::AllowsRaycasts(*this);
}

}  // namespace landrix
