/*
 * Copies a camera's placement and lens settings once, then carries points from the world through
 * the camera's space to window pixels. Triangles are tested for facing and cut to the depth range
 * in the camera's space, before ToWindow. That order matters for a perspective camera, where
 * ToWindow divides by a half-height that shrinks to zero at the camera and turns negative behind
 * it.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {
ViewVertex Between(const ViewVertex& a, const ViewVertex& b, float t) {
    return {a.Position + (b.Position - a.Position) * t, Color32::LerpUnclamped(a.Color, b.Color, t),
            Vec2(a.UV.x + (b.UV.x - a.UV.x) * t, a.UV.y + (b.UV.y - a.UV.y) * t)};
}

// Keeps the part of the polygon where sign * (z - plane) >= 0.
void ClipAgainst(const std::vector<ViewVertex>& in, std::vector<ViewVertex>& out, float plane, float sign) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        const ViewVertex& current = in[i];
        const ViewVertex& next = in[(i + 1) % in.size()];
        const float d0 = sign * (current.Position.z - plane);
        const float d1 = sign * (next.Position.z - plane);
        if (d0 >= 0.0f) out.push_back(current);
        // The edge crosses the plane, so d0 and d1 differ and the division is defined. With the
        // near plane at 1 and corners at z 0.5 and 3, d0 is -0.5, d1 is 2, t is 0.2 and the new
        // corner lies at z 1.
        if ((d0 >= 0.0f) != (d1 >= 0.0f)) out.push_back(Between(current, next, d0 / (d0 - d1)));
    }
}
}  // namespace

CameraView::CameraView(const Camera& camera, int windowWidth, int windowHeight)
    : _windowHeight(windowHeight),
      _orthographic(camera.Orthographic()),
      _orthographicSize(camera.OrthographicSize()),
      _tanHalfFov(std::tan(camera.FieldOfView() * 0.5f * Mathf::Deg2Rad)),
      _aspect(camera.Aspect()),
      _near(camera.NearClipPlane()),
      _far(camera.FarClipPlane()) {
    const Transform& transform = camera.GetTransform();
    _worldToView = Matrix4x4::Rotate(Quaternion::Inverse(transform.Rotation())) * Matrix4x4::Translate(transform.Position() * -1.0f);
    const Rect screen = camera.ScreenViewport();
    // The flip uses the top edge: in a window 720 high, a viewport from y 0 to 360 counted upwards
    // starts at row 360 counted downwards.
    _viewport = PixelRect::Intersect(
        {static_cast<int>(screen.x), windowHeight - static_cast<int>(screen.yMax()), static_cast<int>(screen.width),
         static_cast<int>(screen.height)},
        {0, 0, windowWidth, windowHeight});
}

Vec2 CameraView::ToWindow(Vec3 view) const {
    const float halfHeight = _orthographic ? _orthographicSize : view.z * _tanHalfFov;
    const float halfWidth = halfHeight * _aspect;
    const float x = halfWidth == 0.0f ? 0.0f : view.x / halfWidth;
    const float y = halfHeight == 0.0f ? 0.0f : view.y / halfHeight;
    const float width = static_cast<float>(_viewport.Width);
    const float height = static_cast<float>(_viewport.Height);
    return {static_cast<float>(_viewport.X) + (x + 1.0f) * 0.5f * width,
            static_cast<float>(_viewport.Y) + (1.0f - y) * 0.5f * height};
}

bool CameraView::FacesCamera(Vec3 a, Vec3 b, Vec3 c) const {
    // Clockwise corners (0,0), (0,1), (1,0) at one depth give a normal with z -1, which faces the
    // camera. A triangle without area has a zero normal and is rejected.
    const Vec3 normal = Vec3::Cross(b - a, c - a);
    // Towards the camera: against the view direction, which is +z everywhere for an orthographic
    // camera and from the camera's position for a perspective one.
    return _orthographic ? normal.z < 0.0f : Vec3::Dot(normal, a) < 0.0f;
}

void CameraView::ClipToDepth(std::vector<ViewVertex>& polygon, std::vector<ViewVertex>& scratch) const {
    ClipAgainst(polygon, scratch, _near, 1.0f);
    if (scratch.empty()) {
        polygon.clear();
        return;
    }
    // The second cut reads from scratch and writes back, so the result ends up in the caller's
    // polygon.
    ClipAgainst(scratch, polygon, _far, -1.0f);
}

}  // namespace landrix
