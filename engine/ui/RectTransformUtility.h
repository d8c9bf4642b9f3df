#pragma once

#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. `camera` is the camera the rectangle's
// canvas is seen through, null for a screen overlay (whose world units are screen pixels).
namespace RectTransformUtility {

// Where the ray through the screen point meets the rectangle's plane, in the rectangle's local
// space; none when the ray runs parallel to the plane.
std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);

}  // namespace RectTransformUtility
}  // namespace landrix
