#pragma once

#include "engine/anim/Ease.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Physics.h"

namespace landrix {

// How figures are picked up, follow the pointer and go back to the tray.
struct DragAndDropConfig {
    // Layers the pick-up ray may hit.
    int ObjectLayerMask = Physics::DefaultRaycastLayers;
    // Added to the pointer's point on the board plane: the figure hovers ahead of the finger.
    Vec3 FingerOffset{0.0f, 0.8f, 1.0f};
    // Each frame the figure covers this × the frame time (at most all) of its way to the target.
    float SpeedLerp = 25.0f;
    float ReturnToOriginDuration = 0.25f;
    Ease ReturnToOriginEase = Ease::OutQuad;
    // Logs each pick-up ray (the development view has no line drawing).
    bool IsDebugRayCastLine = false;
};

}  // namespace landrix
