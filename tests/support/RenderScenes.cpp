/*
 * Assembles cameras, boxes and UI trees one component at a time and hands back references or raw
 * pointers into them, which own nothing and are valid only while the objects live. On the UI side
 * MakeRect is the base: panels, texts and the scroll area take their rectangle from it and so
 * share its coordinates, with y growing upwards from the parent's bottom-left corner.
 * MakeOverlayCanvas supplies a root to hang them from.
 */
#include "support/RenderScenes.h"

#include "engine/math/Quaternion.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace landrix::testing::RenderScenes {

Camera& MakeCamera(Vec3 position, Vec3 target, bool orthographic, Color background) {
    GameObject& object = GameObject::Create("Camera");
    object.SetTag(Camera::MainCameraTag);
    // The view direction is the difference of the two points, so they must not coincide.
    object.GetTransform().SetPositionAndRotation(position, Quaternion::LookRotation(target - position));
    Camera& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(orthographic);
    camera.SetOrthographicSize(3.0f);
    camera.SetClearFlags(CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(background);
    return camera;
}

GameObject& MakeBox(Vec3 position, Vec3 size, Color color) {
    GameObject& object = GameObject::Create("Box");
    object.GetTransform().SetPosition(position);
    // The colour is baked into the mesh and not set on the renderer, so each box needs a mesh of
    // its own.
    object.AddComponent<MeshRenderer>().SetMesh(std::make_shared<Mesh>(MeshPrimitives::Box(size, Color32(color))));
    return object;
}

Boxes CameraOverBoxes(bool orthographic) {
    Boxes scene;
    scene.View = &MakeCamera(Vec3(0, 3, -6), Vec3(0, 0.5f, 0), orthographic, Color(0.2f, 0.2f, 0.2f));
    const Color colors[3] = {Color::red, Color::green, Color::blue};
    // The index picks both place and colour, so Items[0] is the red box and Items[2] the blue one.
    for (int i = 0; i < 3; ++i)
        scene.Items.push_back(&MakeBox(Vec3(-2.0f + 2.0f * static_cast<float>(i), 0.5f, 0), Vec3::one, colors[i]));
    return scene;
}

Canvas& MakeOverlayCanvas(const std::string& name, int sortingOrder) {
    GameObject& object = GameObject::Create(name);
    object.AddComponent<RectTransform>();
    // Neither a render mode nor a reference resolution is set here; both rest on the defaults of
    // Canvas and CanvasScaler.
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    object.AddComponent<CanvasScaler>();
    return canvas;
}

RectTransform& MakeRect(const std::string& name, Transform& parent, Rect area) {
    RectTransform& rect = GameObject::Create(name, &parent).AddComponent<RectTransform>();
    // With both anchors on one point the size delta is the whole size, and with the pivot at the
    // corner the anchored position is that corner. Rect(100, 200, 300, 50) thus covers x 100 to
    // 400 and y 200 to 250 of the parent.
    rect.SetAnchorMin(Vec2(0, 0));
    rect.SetAnchorMax(Vec2(0, 0));
    rect.SetPivot(Vec2(0, 0));
    rect.SetSizeDelta(area.size());
    rect.SetAnchoredPosition(area.position());
    return rect;
}

std::shared_ptr<Sprite> FramedSprite(Color frame, Color fill) {
    auto texture = std::make_shared<Texture>(24, 24, "Framed");
    // Point filtering keeps the frame and fill colours from blending where the sprite is
    // stretched.
    texture->SetFilter(FilterMode::Point);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            // Pixels 8 to 15 on both axes are the middle, which leaves 8 on each side and must
            // agree with the border set below.
            const bool middle = x >= 8 && x < 16 && y >= 8 && y < 16;
            texture->SetPixel(x, y, Color32(middle ? fill : frame));
        }
    }
    auto sprite = Sprite::Create("Framed", texture);
    sprite->Border = SpriteBorder{8, 8, 8, 8};
    return sprite;
}

Image& MakeSlicedPanel(Transform& parent, Rect area) {
    Image& image = MakeRect("Panel", parent, area).GetGameObject().AddComponent<Image>();
    image.SetSprite(FramedSprite(Color::white, Color(0.1f, 0.3f, 0.8f)));
    // Slicing keeps the 8-pixel corners unstretched, so the frame does not grow with the area.
    image.SetType(ImageType::Sliced);
    return image;
}

Text& MakeText(Transform& parent, Rect area, const std::string& text, float fontSize, Color color) {
    Text& made = MakeRect("Text", parent, area).GetGameObject().AddComponent<Text>();
    made.SetFontSize(fontSize);
    made.SetColor(color);
    made.SetText(text);
    return made;
}

ScrollArea MakeMaskedScrollArea(Transform& parent, Rect viewport, int rows, float scrolled) {
    ScrollArea area;
    area.Viewport = &MakeRect("Viewport", parent, viewport);
    area.Viewport->GetGameObject().AddComponent<RectMask>();
    const float height = 100.0f * static_cast<float>(rows);
    // Unscrolled, the content's top meets the viewport's top. With a viewport 300 high and 5 rows
    // the height is 500 and y is -200, so it spans -200 to 300; scrolled by 50 it spans -150 to
    // 350, and the upper half of the first row passes the mask's edge. The scroll distance is not
    // clamped.
    area.Content = &MakeRect("Content", *area.Viewport, Rect(0, viewport.height - height + scrolled, viewport.width, height));
    for (int row = 0; row < rows; ++row) {
        // Rows are laid from the top down although y grows upwards: of 5 rows, row 0 starts at y
        // 400 and row 4 at 0.
        RectTransform& rect = MakeRect("Row", *area.Content, Rect(0, height - 100.0f * static_cast<float>(row + 1), viewport.width, 100));
        Image& image = rect.GetGameObject().AddComponent<Image>();
        image.SetColor(row % 2 == 0 ? Color(0.9f, 0.6f, 0.1f) : Color(0.2f, 0.7f, 0.3f));
        area.Rows.push_back(&image);
    }
    return area;
}

}  // namespace landrix::testing::RenderScenes
