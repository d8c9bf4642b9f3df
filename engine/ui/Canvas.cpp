/*
 * Keeps the list of enabled canvases and sizes the root ones to the screen or to their camera's
 * view. A canvas is fitted when it is enabled and again on ForceUpdateCanvases; nested canvases
 * are left alone. What counts as root depends on which canvases above are enabled at that moment.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"

namespace landrix {
namespace {
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return EnabledCanvases();
}

void Canvas::ForceUpdateCanvases() {
    // Loops over a copy, so a canvas enabled or disabled during the fitting can't invalidate the
    // iteration.
    const auto canvases = EnabledCanvases();
    for (auto* canvas : canvases) canvas->FitToScreen();
}

RenderMode Canvas::EffectiveRenderMode() const {
    // Without a camera the canvas acts as an overlay, which lets FitToScreen use _worldCamera
    // unchecked in camera mode.
    if (_renderMode == RenderMode::ScreenSpaceCamera && !_worldCamera) return RenderMode::ScreenSpaceOverlay;
    return _renderMode;
}

// The search starts at the element's own object and skips disabled canvases.
Canvas* Canvas::Of(const Component& element) {
    for (Transform* node = &element.GetTransform(); node; node = node->Parent()) {
        for (auto* canvas : node->GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled()) return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    Transform* parent = GetTransform().Parent();
    // Starts from the parent, since Of would otherwise find this canvas itself.
    return !parent || !Of(*parent);
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (!root->IsRootCanvas()) root = Of(*root->GetTransform().Parent());
    return *root;
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    const RenderMode mode = EffectiveRenderMode();
    if (!rect || mode == RenderMode::WorldSpace) return;
    // A camera canvas fills its camera's viewport, an overlay the screen.
    const bool overlay = mode == RenderMode::ScreenSpaceOverlay;
    const float width = static_cast<float>(overlay ? Screen::Width() : _worldCamera->PixelWidth());
    const float height = static_cast<float>(overlay ? Screen::Height() : _worldCamera->PixelHeight());
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->IsActiveAndEnabled())
        _scaleFactor = scaler->ScaleFactorFor(Vec2(width, height));
    // A zero or negative factor would break the divisions below, so it counts as 1.
    const float scale = _scaleFactor > 0.0f ? _scaleFactor : 1.0f;
    rect->SetAnchorMin(Vec2(0, 0));
    rect->SetAnchorMax(Vec2(0, 0));
    rect->SetPivot(Vec2(0.5f, 0.5f));
    // The size is in canvas units: 1920 pixels at scale 2 make 960 units, which the local scale
    // brings back to 1920.
    rect->SetSizeDelta(Vec2(width / scale, height / scale));
    if (overlay) {
        rect->SetPositionAndRotation(Vec3(width / 2, height / 2, 0), Quaternion::identity);
        rect->SetLocalScale(Vec3(scale, scale, scale));
        return;
    }
    const Camera& camera = *_worldCamera;
    const Transform& view = camera.GetTransform();
    // The height the camera sees at the plane's distance; for an orthographic camera the distance
    // doesn't matter.
    const float viewHeight =
        camera.Orthographic()
            ? 2.0f * camera.OrthographicSize()
            : 2.0f * _planeDistance * std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad);
    // World units per canvas unit: a view 20 high over 1000 canvas units gives 0.02.
    const float unit = viewHeight / (height / scale);
    rect->SetPositionAndRotation(view.Position() + view.Forward() * _planeDistance, view.Rotation());
    rect->SetLocalScale(Vec3(unit, unit, unit));
}

}  // namespace landrix
