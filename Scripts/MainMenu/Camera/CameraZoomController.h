#pragma once

#include <vector>

#include "engine/anim/Ease.h"
#include "engine/async/Task.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Camera;
class CameraLookZone;

// Zoom as the width of the camera's view at the look plane, kept between a minimum and a maximum
// (only ChangeZoomAsync may leave the range), for an orthographic or a perspective camera, and
// copied onto every synchronised camera.
class CameraZoomController : public Component {
public:
    // Scene content.
    Ref<Camera> _zoomCamera;
    std::vector<Ref<Camera>> _syncCameras;
    float _minFrustumWidth = 5.0f;
    float _maxFrustumWidth = 15.0f;
    // Relative margin (-0.5..0.5) added to a box's size when zooming to it.
    float _zoomToObjectSizeOffset = 0.0f;

    // Reads the current view size; a width outside the range is clamped and written to the cameras,
    // one inside leaves them as they are.
    void Initialize(const CameraLookZone& lookZone);

    // (width, height) of the view at the look plane.
    Vec2 CurrentFrustumSize() const { return _currentFrustumSize; }
    float MinFrustumWidth() const { return _minFrustumWidth; }
    float MaxFrustumWidth() const { return _maxFrustumWidth; }
    float FrustumWidthRange() const { return _frustumWidthRange; }

    // Moves the width by a share of the range.
    void ChangeZoom(float normalizedZoomDelta);
    void ChangeZoomByWidth(float targetFrustumWidth);
    Task<> ChangeZoomByWidthAsync(float targetFrustumWidth, float timeSeconds, Ease zoomEase);
    // To min + range × zoomPercent, not clamped.
    Task<> ChangeZoomAsync(float zoomPercent, float timeSeconds, Ease zoomEase);
    void ZoomToObject(const Bounds& objectBounds);
    Task<> ZoomToObjectAsync(const Bounds& objectBounds, float timeSeconds, Ease zoomEase);
    // Sets the width as given (no clamping). A perspective camera whose forward does not reach the
    // look plane keeps its field of view: there is no angle that gives a width there.
    void UpdateCameraZoom(float clampedFrustumWidth);

    float ClampWidth(float width) const;
    // The width that shows the box across the camera's view, with the margin, clamped.
    float GetObjectWidth(const Bounds& objectBounds) const;

private:
    float FrustumDistance() const;
    Task<> TweenWidth(float targetWidth, float timeSeconds, Ease zoomEase);

    Plane _lookBoundsPlane;
    float _frustumWidthRange = 0.0f;
    Vec2 _currentFrustumSize;
};

}  // namespace landrix
