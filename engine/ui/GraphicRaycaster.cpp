/*
 * Tests a pointer against the graphics of one canvas and appends a result for each hit. The
 * nearest enabled canvas decides which graphics belong to it, while the root canvas supplies the
 * camera, the sorting order and the depth numbering. The event system then sorts these results
 * among those of other raycasters.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace landrix {

Canvas* GraphicRaycaster::OwnCanvas() const {
    return Canvas::Of(*this);
}

Camera* GraphicRaycaster::EventCamera() const {
    Canvas* canvas = OwnCanvas();
    if (!canvas) return nullptr;
    // The effective mode is used so that a camera canvas without a camera takes the overlay path.
    switch (canvas->RootCanvas().EffectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return canvas->RootCanvas().WorldCamera();
        case RenderMode::WorldSpace:
            // A world canvas with no camera of its own is seen through the main camera.
            return canvas->RootCanvas().WorldCamera() ? canvas->RootCanvas().WorldCamera() : Camera::Main();
    }
    return nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    Canvas* canvas = OwnCanvas();
    if (canvas && canvas->RootCanvas().EffectiveRenderMode() == RenderMode::ScreenSpaceOverlay) {
        return canvas->RootCanvas().SortingOrder();
    }
    return BaseRaycaster::SortOrderPriority();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = OwnCanvas();
    if (!canvas) return;
    Canvas& root = canvas->RootCanvas();
    Camera* camera = EventCamera();
    // Drawing order over the whole root canvas, so that nested canvases' results compare too.
    const auto graphics = root.GetComponentsInChildren<Graphic>();
    int found = 0;
    for (std::size_t depth = 0; depth < graphics.size(); ++depth) {
        Graphic* graphic = graphics[depth];
        // Graphics of other canvases are skipped but still use up a depth number: if items 0 and 3
        // are hit, their depths are 0 and 3 and their indices 0 and 1.
        if (graphic->GetCanvas() != canvas || !graphic->Raycast(eventData.Position, camera)) continue;
        RaycastResult result;
        result.Target = &graphic->GetGameObject();
        result.Module = this;
        result.Index = found++;
        result.Depth = static_cast<int>(depth);
        result.SortingOrder = root.SortingOrder();
        result.ScreenPosition = eventData.Position;
        result.WorldPosition = graphic->GetTransform().Position();
        if (camera) {
            // Distance is measured along the camera's forward axis, not in a straight line to the
            // graphic.
            result.Distance =
                Vec3::Dot(graphic->GetTransform().Position() - camera->GetTransform().Position(),
                          camera->GetTransform().Forward());
        }
        results.push_back(result);
    }
}

}  // namespace landrix
