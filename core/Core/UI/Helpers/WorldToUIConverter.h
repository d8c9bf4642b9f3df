#pragma once

#include <array>
#include <optional>

#include "core/Core/UI/Helpers/ClickArea.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Camera;
class Canvas;
class RectTransform;

// Converts points and areas between the world seen by a module's main camera and the game UI
// root. The camera and the canvas are those of the moment it is made; one converter serves a
// module. Area conversions share one corner buffer, so they are not re-entrant.
class WorldToUIConverter {
public:
    // Throws when the scene has no main camera or the root lies on no canvas.
    explicit WorldToUIConverter(RectTransform& gamePopupsRoot);

    // Screen pixels per UI unit: the overlay canvas's scale factor, the camera canvas's scale,
    // 1 for a world-space canvas.
    float UiCanvasScaleFactor() const { return _uiCanvasScaleFactor; }

    // A point behind the camera is mirrored through it, so it lands on the opposite side.
    Vec3 WorldToUIPosition(Vec3 worldPosition) const;
    // The world point under the UI point; with z given, its z is replaced.
    Vec3 UIToWorldPosition(Vec3 uiPosition, std::optional<float> z = std::nullopt) const;
    // The centre of the bounds, and the UI extent of their footprint on the horizontal plane
    // through the centre.
    ClickArea WorldToUIClickArea(const Bounds& worldBounds);
    ClickArea WorldToUiClickArea(const RectTransform& worldRectTransform);
    // The world position of the point of the canvas rectangle at the viewport point.
    Vec3 ViewportToUIPosition(Vec2 viewportPoint) const;
    // In front of the main camera and inside its view.
    bool IsInCameraFrustum(Vec3 worldPosition) const;
    Vec3 ScreenToViewport(Vec3 screenPosition) const;

private:
    ClickArea AreaOfCorners(Vec3 center) const;

    Ref<Camera> _worldCamera;
    Ref<Canvas> _uiCanvas;
    std::array<Vec3, 4> _cornersBuffer{};
    float _uiCanvasScaleFactor = 1.0f;
};

}  // namespace landrix
