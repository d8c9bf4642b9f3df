#pragma once

#include <cmath>

#include "engine/anim/Ease.h"
#include "engine/math/Vec2Int.h"

namespace landrix {

// Tuning of the map camera's gestures and focus.
struct CameraControlsConfig {
    // Reference screen size for pinch zoom.
    Vec2Int _pinchReferenceResolution{1080, 1920};
    // Share (0..1) of the reference diagonal a pinch must change to sweep the whole zoom range.
    float _percentOfReferenceResolutionForFullPinchZoom = 0.3f;
    // Seconds the camera takes to catch up with a drag.
    float CameraDragSmoothTime = 0.15f;
    // Exponential decay rate of the glide after a release, per second.
    float InertiaDamping = 5.0f;
    // Stop threshold, compared with squared distances and squared speeds.
    float MinVelocityThreshold = 0.01f;
    // Factor on the drag speed at release.
    float SwipeSpeedMultiplier = 1.5f;
    float FocusTimeSeconds = 0.0f;
    Ease FocusMoveEase = Ease::OutQuad;
    Ease FocusZoomEase = Ease::OutQuad;

    float GetPixelAmountForFullPinchZoom() const {
        const long long x = _pinchReferenceResolution.x;
        const long long y = _pinchReferenceResolution.y;
        return _percentOfReferenceResolutionForFullPinchZoom * static_cast<float>(std::sqrt(static_cast<double>(x * x + y * y)));
    }
};

}  // namespace landrix
