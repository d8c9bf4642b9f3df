/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * A world point goes through the camera's local space to viewport coordinates and then to pixels;
 * the inverse conversions and the rays run the same chain backwards. HalfExtentsAt supplies the
 * projection in both directions and ScreenViewport the pixel rectangle, so results follow the
 * current screen size, though a set aspect overrides the viewport's shape.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"

namespace landrix {
namespace {
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::Main() {
    for (auto* camera : EnabledCameras()) {
        if (camera->CompareTag(MainCameraTag)) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    // This is the live list, not a copy: enabling or disabling a camera during a loop over it can
    // invalidate the iterators.
    return EnabledCameras();
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

float Camera::Aspect() const {
    if (_aspect) return *_aspect;
    return PixelHeight() == 0 ? 1.0f : static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

void Camera::SetViewportRect(Rect rect) {
    const float left = Mathf::Clamp01(rect.x);
    const float bottom = Mathf::Clamp01(rect.y);
    // Bounding the right edge by the left keeps the width from going negative: x 1.2 with width
    // 0.5 gives left 1 and right 1.
    const float right = Mathf::Clamp(rect.xMax(), left, 1.0f);
    const float top = Mathf::Clamp(rect.yMax(), bottom, 1.0f);
    _viewportRect = Rect::MinMaxRect(left, bottom, right, top);
}

Rect Camera::ScreenViewport() const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Edges are rounded rather than sizes, so viewports that share an edge stay flush: on a screen
    // 101 pixels wide, 0..0.5 and 0.5..1 become 0..51 and 51..101.
    const float left = std::round(_viewportRect.x * width);
    const float bottom = std::round(_viewportRect.y * height);
    return Rect::MinMaxRect(left, bottom, std::round(_viewportRect.xMax() * width),
                            std::round(_viewportRect.yMax() * height));
}

int Camera::PixelWidth() const {
    return static_cast<int>(ScreenViewport().width);
}

int Camera::PixelHeight() const {
    return static_cast<int>(ScreenViewport().height);
}

std::vector<Camera*> Camera::CameraStack() const {
    std::vector<Camera*> stack;
    for (const auto& camera : _stack) {
        if (camera) stack.push_back(camera.Get());
    }
    return stack;
}

void Camera::AddToCameraStack(Camera& overlay) {
    _stack.emplace_back(&overlay);
}

bool Camera::RemoveFromCameraStack(Camera& overlay) {
    auto found =
        std::find_if(_stack.begin(), _stack.end(), [&](const Ref<Camera>& c) { return c.Get() == &overlay; });
    if (found == _stack.end()) return false;
    _stack.erase(found);
    return true;
}

Vec2 Camera::HalfExtentsAt(float distance) const {
    // An orthographic view ignores the distance; a perspective one at 60 degrees and distance 10
    // gets 10 * tan(30 degrees), about 5.77.
    const float halfHeight =
        _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 position) const {
    const Transform& transform = GetTransform();
    const Vec3 local = Quaternion::Inverse(transform.Rotation()) * (position - transform.Position());
    const Vec2 half = HalfExtentsAt(local.z);
    // A perspective view has no extent at distance 0, so such a point lands at the viewport's
    // centre, 0.5. Behind a perspective camera the extents are negative and x and y come out
    // mirrored, so callers need to look at z too.
    const float x = half.x == 0.0f ? 0.0f : local.x / half.x;
    const float y = half.y == 0.0f ? 0.0f : local.y / half.y;
    return {(x + 1.0f) * 0.5f, (y + 1.0f) * 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 position) const {
    const Transform& transform = GetTransform();
    const Vec2 half = HalfExtentsAt(position.z);
    const Vec3 local{(position.x * 2.0f - 1.0f) * half.x, (position.y * 2.0f - 1.0f) * half.y, position.z};
    return transform.Position() + transform.Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 position) const {
    const Rect viewport = ScreenViewport();
    const float x = viewport.width == 0.0f ? 0.0f : (position.x - viewport.x) / viewport.width;
    const float y = viewport.height == 0.0f ? 0.0f : (position.y - viewport.y) / viewport.height;
    return {x, y, position.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 position) const {
    const Rect viewport = ScreenViewport();
    return {viewport.x + position.x * viewport.width, viewport.y + position.y * viewport.height, position.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vec3 position) const {
    // The same viewport position is taken at both planes, so their difference points along the
    // view; the two clip distances must differ or the direction is zero.
    const Vec3 nearPoint = ViewportToWorldPoint({position.x, position.y, _nearClipPlane});
    const Vec3 farPoint = ViewportToWorldPoint({position.x, position.y, _farClipPlane});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(Vec3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace landrix
