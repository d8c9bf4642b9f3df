/*
 * On each tick, turns the wheel's vertical movement into a share of the zoom range, negated so
 * that scrolling by 2 gives -0.2.
 */
#include "Scripts/MainMenu/Gestures/WheelZoomGesture.h"

#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "engine/input/Input.h"

namespace landrix {

void WheelZoomGesture::Tick() {
    const Input* input = Input::TryMain();
    if (!input) return;
    const float notches = input->MouseScrollDelta().y;
    if (notches != 0.0f) _cameraZoomController->ChangeZoom(-notches * RangePerNotch);
}

}  // namespace landrix
