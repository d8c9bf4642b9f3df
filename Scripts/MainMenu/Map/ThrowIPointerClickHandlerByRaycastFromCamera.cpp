/*
 * Carries a screen tap into the world: the tap's position becomes a ray from the current world
 * camera, and the handlers on the objects it hits receive the same event. Construct supplies the
 * camera source and the buffer; until it has run, taps are ignored.
 */
#include "Scripts/MainMenu/Map/ThrowIPointerClickHandlerByRaycastFromCamera.h"

#include <span>

#include "Scripts/MainMenu/Camera/ICameraStateProvider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace landrix {

void ThrowIPointerClickHandlerByRaycastFromCamera::Construct(ICameraStateProvider& cameraStateProvider) {
    _cameraStateProvider = &cameraStateProvider;
    // At least one entry is made, so a _bufferSize of 0 or -3 gives 1. A later Construct keeps the
    // existing buffer, whatever _bufferSize says by then.
    if (_clickRaycastResults.empty()) _clickRaycastResults.resize(static_cast<std::size_t>(std::max(_bufferSize, 1)));
}

void ThrowIPointerClickHandlerByRaycastFromCamera::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Dragging || !_cameraStateProvider) return;
    Camera* camera = _cameraStateProvider->WorldCamera();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Vec3(eventData.Position.x, eventData.Position.y, 0.0f));
    const int hits = Physics::RaycastNonAlloc(ray, std::span<RaycastHit>(_clickRaycastResults), DISTANCE_RAYCAST,
                                              _layerMaskRaycast);
    // Only the first `hits` entries belong to this tap; the rest may be left from earlier ones.
    for (int i = 0; i < hits; ++i) {
        const Collider* collider = _clickRaycastResults[static_cast<std::size_t>(i)].collider;
        if (!collider) continue;
        GameObject& hitObject = collider->GetGameObject();
        if (&hitObject == &GetGameObject()) break;
        for (IPointerClickHandler* handler : hitObject.GetComponents<IPointerClickHandler>()) {
            handler->OnPointerClick(eventData);
        }
    }
}

}  // namespace landrix
