/*
 * Runs a small state machine per finger that turns touches into pointer, click and drag calls.
 * Each Update fits the canvases, then takes the touches in turn: it loads the finger's stored
 * state, raycasts at the new position, and lets the touch's phase decide which handlers on the hit
 * object or its parents are called. The state lives in a map keyed by finger id from Began until
 * Ended or Canceled. Handlers run in the middle of this loop and may disable the system, so the
 * enabled state is tested again around them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace landrix {
namespace {

// Enabled systems in enable order. The front one is current, so disabling it hands the role to the
// next in line.
std::vector<EventSystem*>& Registry() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Strict ordering for the sort, true when `a` lies on top of `b`. Camera depth counts only when
// both modules have a camera, so an overlay against a camera canvas is settled by sort-order
// priority instead. Results of one module skip both tests and start at sorting order.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    if (a.Module != b.Module) {
        const Camera* cameraA = a.Module->EventCamera();
        const Camera* cameraB = b.Module->EventCamera();
        if (cameraA && cameraB && cameraA->Depth() != cameraB->Depth())
            return cameraA->Depth() > cameraB->Depth();
        const int priorityA = a.Module->SortOrderPriority();
        const int priorityB = b.Module->SortOrderPriority();
        if (priorityA != priorityB) return priorityA > priorityB;
    }
    if (a.SortingOrder != b.SortingOrder) return a.SortingOrder > b.SortingOrder;
    if (a.Depth != b.Depth) return a.Depth > b.Depth;
    if (a.Distance != b.Distance) return a.Distance < b.Distance;
    return a.Index < b.Index;
}

}  // namespace

EventSystem* EventSystem::Current() {
    return Registry().empty() ? nullptr : Registry().front();
}

void EventSystem::OnEnable() {
    Registry().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Registry(), this);
    // Presses in progress end here without a pointer up or an end drag being sent.
    _pointers.clear();
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    const auto raycasters = BaseRaycaster::All();
    for (auto* raycaster : raycasters) {
        if (raycaster->IsActiveAndEnabled()) raycaster->Raycast(eventData, results);
    }
    // Results that tie on every key stay in the order their raycasters added them.
    std::stable_sort(results.begin(), results.end(), Above);
    return results;
}

void EventSystem::Update() {
    Input* input = Input::TryMain();
    // With several enabled, only the current one delivers: each pointer event arrives once.
    if (!input || Current() != this) return;
    // Rectangles must match the present screen size before any touch is tested against them.
    Canvas::ForceUpdateCanvases();
    for (const Touch& touch : input->Touches()) {
        // A handler called for an earlier touch in this loop may have disabled the system.
        if (!IsActiveAndEnabled()) return;
        // Starting from fresh data keeps an earlier press with the same finger id from leaking
        // into this one.
        if (touch.phase == TouchPhase::Began) {
            PointerEventData fresh;
            fresh.PointerId = touch.fingerId;
            _pointers[touch.fingerId] = fresh;
        }
        auto it = _pointers.find(touch.fingerId);
        // A finger that went down while this system was not tracking is ignored until its next
        // Began.
        if (it == _pointers.end()) continue;
        // A copy: a handler may switch the event system off, which forgets the tracked pointers.
        PointerEventData data = it->second;
        data.Position = touch.position;
        data.Delta = touch.deltaPosition;
        const auto hits = RaycastAll(data);
        data.PointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
        GameObject* hit = data.PointerCurrentRaycast.Target.Get();

        switch (touch.phase) {
            case TouchPhase::Began: {
                data.PressPosition = touch.position;
                data.PointerPressRaycast = data.PointerCurrentRaycast;
                data.EligibleForClick = true;
                GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
                    hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
                // Without a pointer down handler the click handler's object holds the press, so
                // that the release has something to compare with.
                if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
                data.PointerPress = pressed;
                data.PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
                break;
            }
            case TouchPhase::Moved:
            case TouchPhase::Stationary: {
                GameObject* dragged = data.PointerDrag.Get();
                if (!dragged) break;
                const float threshold = static_cast<float>(_pixelDragThreshold);
                // Squared lengths avoid a square root. With the default threshold of 10, a move of
                // (6, 8) gives 36 + 64 = 100 and starts the drag.
                if (!data.Dragging &&
                    (data.Position - data.PressPosition).sqrMagnitude() >= threshold * threshold) {
                    data.Dragging = true;
                    ExecuteEvents::Execute<IBeginDragHandler>(
                        dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
                    // When one object holds both press and drag it keeps the press, and can still
                    // be clicked if released over itself.
                    if (data.PointerPress.Get() != dragged) {
                        ExecuteEvents::Execute<IPointerUpHandler>(
                            data.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                        data.EligibleForClick = false;
                        data.PointerPress = nullptr;
                    }
                }
                // Not an else branch: the frame that begins a drag can also deliver its first
                // OnDrag.
                if (data.Dragging && data.IsPointerMoving()) {
                    ExecuteEvents::Execute<IDragHandler>(data.PointerDrag.Get(),
                                                         [&](IDragHandler& h) { h.OnDrag(data); });
                }
                break;
            }
            case TouchPhase::Ended:
            case TouchPhase::Canceled: {
                GameObject* pressed = data.PointerPress.Get();
                ExecuteEvents::Execute<IPointerUpHandler>(pressed,
                                                          [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
                // Looked up after pointer up, so a click handler disabled by that call no longer
                // counts.
                GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
                // The object holding the press must itself be the nearest click handler under the
                // release point.
                if (touch.phase == TouchPhase::Ended && pressed && pressed == clickTarget &&
                    data.EligibleForClick) {
                    ExecuteEvents::Execute<IPointerClickHandler>(
                        pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
                }
                if (data.Dragging) {
                    ExecuteEvents::Execute<IEndDragHandler>(data.PointerDrag.Get(),
                                                            [&](IEndDragHandler& h) { h.OnEndDrag(data); });
                }
                _pointers.erase(touch.fingerId);
                // Skips the store below the switch, which would put the erased finger back.
                continue;
            }
        }
        // Storing after a handler disabled the system would bring back state that OnDisable
        // cleared.
        if (IsActiveAndEnabled()) _pointers[touch.fingerId] = data;
    }
}

}  // namespace landrix
