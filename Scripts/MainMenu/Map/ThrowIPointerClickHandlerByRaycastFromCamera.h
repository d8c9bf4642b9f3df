#pragma once

#include <vector>

#include "engine/scene/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Physics.h"
#include "engine/ui/EventHandlers.h"

namespace landrix {

class ICameraStateProvider;

// Takes taps on the screen (a UI element over the map) and hands each to the pointer-click
// handlers of the world objects under it, found by a ray from the map camera. Hits come in the
// physics query's order; the forwarder's own collider ends the list.
class ThrowIPointerClickHandlerByRaycastFromCamera final : public Component, public IPointerClickHandler {
public:
    static constexpr float DISTANCE_RAYCAST = 99999.0f;

    // Scene content.
    int _bufferSize = 8;
    int _layerMaskRaycast = Physics::DefaultRaycastLayers;

    // Allocates the hit buffer, once.
    void Construct(ICameraStateProvider& cameraStateProvider);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    ICameraStateProvider* _cameraStateProvider = nullptr;
    std::vector<RaycastHit> _clickRaycastResults;
};

}  // namespace landrix
