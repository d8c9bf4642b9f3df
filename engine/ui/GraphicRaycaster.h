#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace landrix {

class Canvas;

// Finds the graphics of its object's canvas under a pointer: raycast targets that are active and
// enabled, inside their rectangles, and not in a canvas group that lets pointers through.
// Graphics of nested canvases belong to their own canvas's raycaster. An overlay canvas's results
// rank by its sorting order above every camera canvas; within a canvas, what draws on top first.
class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int SortOrderPriority() const override;

private:
    Canvas* OwnCanvas() const;
};

}  // namespace landrix
