#pragma once

#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace landrix {

// Turns the touches of the frame's Input into pointer events for the objects under them. While
// it is the current one it works at its Update: for each touch it asks every enabled raycaster what
// lies under it and takes the top-most result (RaycastAll's order); then
// - on a press: pointer down to the first handler from the object hit upwards; that object, or
//   else the first click handler, takes the press; the first drag handler upwards may be dragged;
// - on a move of more than PixelDragThreshold from the press: begin drag (a press taken by another
//   object than the one dragged gets its pointer up and will not click), then drag on every move;
// - on a release: pointer up to the object that took the press, a click when the release is over
//   that same object, then end drag. A cancelled touch does not click.
// Switched off, it sends nothing, and presses it was tracking are forgotten.
class EventSystem final : public Component {
public:
    // The first enabled event system, or null.
    static EventSystem* Current();

    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels; }

    // Everything under the pointer, top-most first: results of raycasters with a camera of higher
    // depth, then of higher sort-order priority; then higher canvas sorting order, then what draws
    // later, then what is nearer, then the raycaster's own order.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::map<int, PointerEventData> _pointers;
    int _pixelDragThreshold = 10;
};

}  // namespace landrix
