/*
 * Counts pointers through the start and end events and, when a drag event arrives with two of them
 * down, reads the touches from the input and writes a clamped width to the zoom controller.
 */
#include "Scripts/MainMenu/Gestures/PinchGestureDetector.h"

#include "Scripts/MainMenu/Camera/CameraControlsConfig.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "engine/input/Input.h"

namespace landrix {

void PinchGestureDetector::Construct(CameraControlsConfig& config, CameraZoomController& cameraZoomController) {
    _cameraZoomController = &cameraZoomController;
    _pixelsAmountForFullZoomRange = config.GetPixelAmountForFullPinchZoom();
}

void PinchGestureDetector::OnDragStart(PointerEventData& /*eventData*/) { ++_activePointers; }

void PinchGestureDetector::OnDragEnd(PointerEventData& /*eventData*/) {
    if (_activePointers > 0) --_activePointers;
}

void PinchGestureDetector::OnDrag(PointerEventData& /*eventData*/) {
    const Input* input = Input::TryMain();
    // The pointer count alone does not prove that two touches exist, and both are read below.
    if (_activePointers != 2 || !input || input->TouchCount() < 2) return;
    const Touch& first = input->GetTouch(0);
    const Touch& second = input->GetTouch(1);
    // Taking its delta off each touch gives the earlier distance. From 300 to 400 pixels, with
    // 1000 for the full range and a range of 10, the width changes by -1.
    const float previousDistance =
        ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).magnitude();
    const float currentDistance = (first.position - second.position).magnitude();
    auto& zoom = *_cameraZoomController;
    const float width = zoom.CurrentFrustumSize().x +
                        (previousDistance - currentDistance) / _pixelsAmountForFullZoomRange * zoom.FrustumWidthRange();
    zoom.UpdateCameraZoom(zoom.ClampWidth(width));
}

}  // namespace landrix
