#pragma once

#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/DrawList.h"

namespace landrix {

class Camera;

// A corner on its way to the window: position in the camera's space, colour, UV.
struct ViewVertex {
    Vec3 Position;
    Color32 Color;
    Vec2 UV;
};

// A camera's view for drawing, taken once a frame. The camera's space has x right, y up and z
// the distance in front of the camera along its forward; the window's pixels run from its
// top-left corner, y down.
class CameraView {
public:
    CameraView(const Camera& camera, int windowWidth, int windowHeight);

    // World to the camera's space.
    const Matrix4x4& WorldToView() const { return _worldToView; }
    Vec3 ToView(Vec3 world) const { return _worldToView.MultiplyPoint3x4(world); }
    // A point of the camera's space in front of it to window pixels.
    Vec2 ToWindow(Vec3 view) const;
    // The camera's viewport in window pixels.
    PixelRect Viewport() const { return _viewport; }
    float Near() const { return _near; }
    float Far() const { return _far; }
    // A triangle given in the camera's space shows its front: its corners run clockwise as the
    // camera sees them.
    bool FacesCamera(Vec3 a, Vec3 b, Vec3 c) const;
    // Cuts a convex polygon in the camera's space to the depths between the near and far planes,
    // colours and UVs interpolated, in place; empty when nothing is left. `scratch` is working room.
    void ClipToDepth(std::vector<ViewVertex>& polygon, std::vector<ViewVertex>& scratch) const;

private:
    Matrix4x4 _worldToView;
    PixelRect _viewport;
    int _windowHeight;
    bool _orthographic;
    float _orthographicSize;
    float _tanHalfFov;
    float _aspect;
    float _near;
    float _far;
};

}  // namespace landrix
