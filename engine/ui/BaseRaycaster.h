#pragma once

#include <limits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace landrix {

class Camera;

// A component that finds what lies under a pointer for the event system. Only enabled
// raycasters on active objects take part; switching one off makes what it serves deaf to pointers.
class BaseRaycaster : public Component {
public:
    // Adds what lies under the pointer, in any order; the event system sorts.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera its results are seen through; null for a screen overlay.
    virtual Camera* EventCamera() const = 0;
    // Raycasters whose results take precedence over others' come first: higher values win.
    virtual int SortOrderPriority() const { return std::numeric_limits<int>::min(); }

    // The enabled raycasters, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& All();

protected:
    BaseRaycaster() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace landrix
