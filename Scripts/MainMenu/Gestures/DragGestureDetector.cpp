/*
 * Passes drag events to the listeners in the order given, and uses the set of pointer ids whose
 * begin was passed on to decide which later events get through.
 */
#include "Scripts/MainMenu/Gestures/DragGestureDetector.h"

#include <utility>

#include "Scripts/MainMenu/Gestures/IDragGestureListener.h"
#include "engine/ui/PointerEventData.h"

namespace landrix {

void DragGestureDetector::Construct(std::vector<IDragGestureListener*> dragListeners) {
    _dragListeners = std::move(dragListeners);
}

Subscription DragGestureDetector::DisableGestureDetection() {
    ++_state->disableCount;
    // The handle shares the counter, not the detector. Two open handles make the count 2, and
    // detection resumes when both are disposed.
    return Subscription([state = _state] { --state->disableCount; });
}

void DragGestureDetector::OnBeginDrag(PointerEventData& eventData) {
    if (IsDetectionDisabled()) return;
    _heardPointers.insert(eventData.PointerId);
    for (auto* listener : _dragListeners) listener->OnDragStart(eventData);
}

void DragGestureDetector::OnDrag(PointerEventData& eventData) {
    if (IsDetectionDisabled() || !_heardPointers.count(eventData.PointerId)) return;
    for (auto* listener : _dragListeners) listener->OnDrag(eventData);
}

void DragGestureDetector::OnEndDrag(PointerEventData& eventData) {
    // Nothing is erased for a pointer that began while detection was off, so its end is not
    // relayed.
    if (!_heardPointers.erase(eventData.PointerId)) return;
    for (auto* listener : _dragListeners) listener->OnDragEnd(eventData);
}

}  // namespace landrix
