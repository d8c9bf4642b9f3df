#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/render/Sprite.h"

namespace landrix {
class Camera;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace landrix

// Small scenes built in code into the active scene, shared by the draw-list tests and the
// screenshot tests of the window build. Each is drawn on whatever `Screen` size the caller sets.
namespace landrix::testing::RenderScenes {

// A base camera tagged "MainCamera" at `position` looking at `target`.
Camera& MakeCamera(Vec3 position, Vec3 target, bool orthographic, Color background);
// A box of the size and colour at the position.
GameObject& MakeBox(Vec3 position, Vec3 size, Color color);

// A camera over a row of three boxes on the ground: red at x -2, green at 0, blue at 2, one unit
// cubes with their centres at y 0.5, seen from (0, 3, -6), background dark grey.
struct Boxes {
    Camera* View = nullptr;
    std::vector<GameObject*> Items;
};
Boxes CameraOverBoxes(bool orthographic);

// A root overlay canvas scaled from the 1080 x 1920 reference resolution by width.
Canvas& MakeOverlayCanvas(const std::string& name, int sortingOrder = 0);
// An element hanging from the bottom-left corner of its parent, covering `area` of it.
RectTransform& MakeRect(const std::string& name, Transform& parent, Rect area);

// A 24 x 24 texture framed 8 pixels wide in `frame` around a `fill` middle, as a sprite with an
// 8-pixel border all round.
std::shared_ptr<Sprite> FramedSprite(Color frame, Color fill);
Image& MakeSlicedPanel(Transform& parent, Rect area);
Text& MakeText(Transform& parent, Rect area, const std::string& text, float fontSize, Color color);

// A viewport masked by a RectMask over a taller content of `rows` coloured rows, 100 units each,
// scrolled up by `scrolled` units.
struct ScrollArea {
    RectTransform* Viewport = nullptr;
    RectTransform* Content = nullptr;
    std::vector<Image*> Rows;
};
ScrollArea MakeMaskedScrollArea(Transform& parent, Rect viewport, int rows, float scrolled);

}  // namespace landrix::testing::RenderScenes
