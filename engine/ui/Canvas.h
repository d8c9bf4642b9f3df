#pragma once

#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace landrix {

class RectTransform;

// ScreenSpaceOverlay: drawn over everything, its units screen pixels (over the scale factor).
// ScreenSpaceCamera: a plane `PlaneDistance` in front of its camera, filling the camera's view
// and sized in the camera's viewport pixels (without a camera it acts as an overlay). WorldSpace: placed by its own transform.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a piece of UI, on an object with a RectTransform. A root canvas in a screen mode
// places and sizes its own rectangle to the screen when it is enabled, every LateUpdate, on
// ForceUpdateCanvases and before each frame is drawn; a CanvasScaler on it sets its scale factor
// each time first. A canvas inside another draws into its root's.
class Canvas final : public Component {
public:
    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    // Among root canvases: higher draws later, on top (and takes pointers first).
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Screen pixels per canvas unit in the screen modes.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    // The mode it draws in: a camera canvas without a camera draws as an overlay.
    RenderMode EffectiveRenderMode() const;
    bool IsRootCanvas() const;
    // The outermost enabled canvas above it (itself included).
    Canvas& RootCanvas();

    // The enabled canvases on active objects, in enable order.
    static const std::vector<Canvas*>& AllCanvases();
    // Fits every enabled root screen canvas to the screen now.
    static void ForceUpdateCanvases();
    // Fits this canvas (when it is a root screen canvas) to the screen now.
    void FitToScreen();
    // The canvas an element draws in: the nearest enabled one on it or above it, or null.
    static Canvas* Of(const Component& element);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { FitToScreen(); }

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
};

}  // namespace landrix
