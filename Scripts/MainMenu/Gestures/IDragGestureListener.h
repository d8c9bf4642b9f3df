#pragma once

namespace landrix {

struct PointerEventData;

// Hears the map's drag events, relayed by DragGestureDetector.
class IDragGestureListener {
public:
    virtual ~IDragGestureListener() = default;

    virtual void OnDragStart(PointerEventData& eventData) = 0;
    virtual void OnDrag(PointerEventData& eventData) = 0;
    virtual void OnDragEnd(PointerEventData& eventData) = 0;
};

}  // namespace landrix
