/*
 * Maps points by going through screen pixels: one camera projects the point to the screen, and the
 * other, if the canvas has one, projects it back out. A world-space canvas needs no mapping, and
 * for an overlay canvas the screen point is already the UI point. Area conversions first fill the
 * corner buffer, then AreaOfCorners() converts the corners and measures the box around them.
 */
#include "core/Core/UI/Helpers/WorldToUIConverter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace landrix {

WorldToUIConverter::WorldToUIConverter(RectTransform& gamePopupsRoot)
    : _worldCamera(Camera::Main()), _uiCanvas(gamePopupsRoot.GetComponentInParent<Canvas>(true)) {
    if (!_worldCamera) throw std::runtime_error("There is no main camera to convert world positions for the UI");
    if (!_uiCanvas)
        throw std::runtime_error("The game popups root " + gamePopupsRoot.GetGameObject().Name() +
                                 " lies on no canvas");
    switch (_uiCanvas->EffectiveRenderMode()) {
        case RenderMode::ScreenSpaceOverlay: _uiCanvasScaleFactor = _uiCanvas->ScaleFactor(); break;
        case RenderMode::ScreenSpaceCamera: _uiCanvasScaleFactor = _uiCanvas->GetTransform().LocalScale().x; break;
        case RenderMode::WorldSpace: _uiCanvasScaleFactor = 1.0f; break;
    }
}

Vec3 WorldToUIConverter::WorldToUIPosition(Vec3 worldPosition) const {
    const RenderMode mode = _uiCanvas->EffectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return worldPosition;
    Vec3 screen = _worldCamera->WorldToScreenPoint(worldPosition);
    if (screen.z < 0.0f) screen = -screen;
    if (mode == RenderMode::ScreenSpaceOverlay) return screen;
    // The depth of the world point is replaced by the canvas's plane distance, so the result lies
    // on the canvas plane.
    return _uiCanvas->WorldCamera()->ScreenToWorldPoint(Vec3(screen.x, screen.y, _uiCanvas->PlaneDistance()));
}

Vec3 WorldToUIConverter::UIToWorldPosition(Vec3 uiPosition, std::optional<float> z) const {
    const RenderMode mode = _uiCanvas->EffectiveRenderMode();
    if (mode == RenderMode::WorldSpace) return uiPosition;
    const Vec3 screen =
        mode == RenderMode::ScreenSpaceCamera ? _uiCanvas->WorldCamera()->WorldToScreenPoint(uiPosition) : uiPosition;
    Vec3 world = _worldCamera->ScreenToWorldPoint(screen);
    // Replaced only after the conversion, so x and y stay those found at the screen point's own
    // depth.
    if (z) world.z = *z;
    return world;
}

ClickArea WorldToUIConverter::WorldToUIClickArea(const Bounds& worldBounds) {
    const Vec3 c = worldBounds.center;
    const Vec3 e = worldBounds.extents;
    // The height plays no part: centre (0, 1, 0) with extents (2, 5, 3) gives corners at x ±2 and
    // z ±3, all with y 1.
    _cornersBuffer = {Vec3(c.x - e.x, c.y, c.z - e.z), Vec3(c.x - e.x, c.y, c.z + e.z), Vec3(c.x + e.x, c.y, c.z + e.z),
                      Vec3(c.x + e.x, c.y, c.z - e.z)};
    return AreaOfCorners(WorldToUIPosition(c));
}

ClickArea WorldToUIConverter::WorldToUiClickArea(const RectTransform& worldRectTransform) {
    _cornersBuffer = worldRectTransform.GetWorldCorners();
    const Rect rect = worldRectTransform.GetRect();
    // The middle of the rectangle is used because the transform's origin is its pivot: with the
    // pivot at the left edge and a width of 200, the centre lies at local x 100.
    const Vec3 center = worldRectTransform.TransformPoint(Vec3(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f));
    return AreaOfCorners(WorldToUIPosition(center));
}

ClickArea WorldToUIConverter::AreaOfCorners(Vec3 center) const {
    Vec2 min(0.0f, 0.0f);
    Vec2 max(0.0f, 0.0f);
    for (std::size_t i = 0; i < _cornersBuffer.size(); ++i) {
        const Vec3 ui = WorldToUIPosition(_cornersBuffer[i]);
        // The first corner sets both limits; starting from zero would stretch the box to the
        // origin.
        min = i == 0 ? Vec2(ui.x, ui.y) : Vec2(std::min(min.x, ui.x), std::min(min.y, ui.y));
        max = i == 0 ? Vec2(ui.x, ui.y) : Vec2(std::max(max.x, ui.x), std::max(max.y, ui.y));
    }
    // Corners from x 400 to 700 on an overlay canvas scaled by 2 span 300 pixels, which is 150 UI
    // units.
    return ClickArea(center, Vec2((max.x - min.x) / _uiCanvasScaleFactor, (max.y - min.y) / _uiCanvasScaleFactor));
}

Vec3 WorldToUIConverter::ViewportToUIPosition(Vec2 viewportPoint) const {
    auto& canvasRect = static_cast<RectTransform&>(_uiCanvas->GetTransform());
    const Rect rect = canvasRect.GetRect();
    // On a canvas rectangle with x -540 and width 1080, viewport x 0.25 falls at local x -270.
    return canvasRect.TransformPoint(
        Vec3(rect.x + viewportPoint.x * rect.width, rect.y + viewportPoint.y * rect.height, 0.0f));
}

bool WorldToUIConverter::IsInCameraFrustum(Vec3 worldPosition) const {
    const Vec3 viewport = _worldCamera->WorldToViewportPoint(worldPosition);
    // Points on the border count as inside, and no far limit is tested.
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f;
}

Vec3 WorldToUIConverter::ScreenToViewport(Vec3 screenPosition) const {
    return _worldCamera->ScreenToViewportPoint(screenPosition);
}

}  // namespace landrix
