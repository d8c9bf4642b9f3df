#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace landrix {

// A base camera renders first; overlay cameras render over it in the order of its camera stack.
enum class CameraRenderType { Base, Overlay };
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the world, headless: what it would draw (culling mask, clear settings, stack) and the
// conversions between world, viewport and screen that follow from its transform and projection.
// It looks along its transform's forward; scale of its transform is ignored.
// - Screen points are pixels from the bottom-left corner of the screen (`Screen` size); viewport
//   points run 0..1 across the camera's viewport rectangle (the whole screen unless set). The z of a screen or viewport point is the distance in world units
//   in front of the camera, along its forward.
// - A perspective camera's field of view is vertical, in degrees.
class Camera final : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The first enabled camera (in enable order) whose object is tagged "MainCamera", or null.
    static Camera* Main();
    // The enabled cameras on active objects, in enable order.
    static const std::vector<Camera*>& AllCameras();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the view's height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    // Width over height: the viewport's, unless set; ResetAspect follows the viewport again.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }
    // The part of the screen it draws in, 0..1 of the screen from its bottom-left corner (cut to
    // the screen).
    Rect ViewportRect() const { return _viewportRect; }
    void SetViewportRect(Rect rect);
    // The viewport rectangle in screen pixels (rounded to whole pixels), from the bottom-left.
    Rect ScreenViewport() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // What the viewport is cleared to before the camera draws, with SolidColor or Skybox clear
    // flags (there is no sky: Skybox clears to the colour too).
    ::landrix::Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(::landrix::Color color) { _backgroundColor = color; }

    CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }
    // The overlay cameras drawn over this base camera, in order (destroyed ones drop out).
    std::vector<Camera*> CameraStack() const;
    void AddToCameraStack(Camera& overlay);
    // Removes the first occurrence; false when the camera is not in the stack.
    bool RemoveFromCameraStack(Camera& overlay);

    int CullingMask() const { return _cullingMask; }
    void SetCullingMask(int mask) { _cullingMask = mask; }
    CameraClearFlags ClearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Whether the render pipeline clears the depth before this camera draws (stacked cameras).
    bool ClearDepth() const { return _clearDepth; }
    void SetClearDepth(bool clear) { _clearDepth = clear; }
    // Whether it renders into a texture instead of the screen.
    bool RendersToTexture() const { return _rendersToTexture; }
    void SetRendersToTexture(bool rendersToTexture) { _rendersToTexture = rendersToTexture; }
    // Drawing order among base cameras: lower first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }

    Vec3 WorldToViewportPoint(Vec3 position) const;
    Vec3 ViewportToWorldPoint(Vec3 position) const;
    Vec3 WorldToScreenPoint(Vec3 position) const;
    Vec3 ScreenToWorldPoint(Vec3 position) const;
    Vec3 ScreenToViewportPoint(Vec3 position) const;
    Vec3 ViewportToScreenPoint(Vec3 position) const;
    // From the near plane through the point (z ignored): along the view for an orthographic
    // camera, away from the camera's position for a perspective one.
    Ray ViewportPointToRay(Vec3 position) const;
    Ray ScreenPointToRay(Vec3 position) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at the distance in front of the camera.
    Vec2 HalfExtentsAt(float distance) const;

    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    std::optional<float> _aspect;
    Rect _viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    ::landrix::Color _backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> _stack;
    int _cullingMask = LayerMask::Everything;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    bool _clearDepth = true;
    bool _rendersToTexture = false;
    float _depth = 0.0f;
};

}  // namespace landrix
