/*
 * Tests a screen point against the masks that cover an element, walking from its own object up to
 * the root and stopping at the first enabled mask that excludes the point. With no mask on the
 * way, the point is allowed.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace landrix {

bool RectMask::AllowsPoint(const Component& element, Vec2 screenPoint, const Camera* eventCamera) {
    for (const Transform* node = &element.GetTransform(); node; node = node->Parent()) {
        const auto* rect = dynamic_cast<const RectTransform*>(node);
        if (!rect) continue;
        for (const auto* mask : node->GetComponents<RectMask>()) {
            if (mask->IsActiveAndEnabled() &&
                !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace landrix
