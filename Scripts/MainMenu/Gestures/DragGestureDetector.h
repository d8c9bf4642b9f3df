#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace landrix {

class IDragGestureListener;

// Relays the map's begin-drag, drag and end-drag events to every gesture listener of the
// container, unless detection is disabled. Each disable handle releases its hold once, whenever it
// is disposed (also after the detector is gone). While disabled, nothing new begins and no drag
// moves, but a pointer whose begin the listeners heard still ends for them, so their pointer
// counts never stay behind.
class DragGestureDetector : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void Construct(std::vector<IDragGestureListener*> dragListeners);

    [[nodiscard]] Subscription DisableGestureDetection();
    bool IsDetectionDisabled() const { return _state->disableCount > 0; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct State {
        int disableCount = 0;
    };

    std::vector<IDragGestureListener*> _dragListeners;
    std::shared_ptr<State> _state = std::make_shared<State>();
    std::set<int> _heardPointers;
};

}  // namespace landrix
