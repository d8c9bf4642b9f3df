/*
 * Checks where root canvases lie and which canvas an element belongs to. An overlay canvas is
 * measured against the screen, a camera canvas by projecting its corners back through the camera,
 * and nested ones by asking for the root and the nearest enabled canvas. Changes to the screen or
 * the mode are followed by a forced update before the corners are read.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace landrix {
namespace {

class CanvasTest : public testing::UiFixture {};

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInUnitsOfItsScaleFactor) {
    auto& rect = dynamic_cast<RectTransform&>(canvas.GetTransform());
    EXPECT_EQ(rect.GetRect().size(), Vec2(1080, 1920));
    canvas.SetScaleFactor(2.0f);
    Screen::SetResolution(1200, 2000);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rect.GetRect().size(), Vec2(600, 1000));
    const auto corners = rect.GetWorldCorners();
    EXPECT_EQ(corners[0], Vec3(0, 0, 0));
    // Corner 2 is the top right one. World corners are in pixels here, while the rectangle's size
    // is in units of 2 pixels.
    EXPECT_EQ(corners[2], Vec3(1200, 2000, 0));
    // An element 10 units in from the corner sits 20 pixels in.
    RectTransform& element = MakeRect("Element", rect, Rect(10, 10, 50, 50));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(element, Vec2(25, 25), nullptr));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(element, Vec2(15, 15), nullptr));
}

TEST_F(CanvasTest, ACameraCanvasFillsTheCamerasViewAtItsPlaneDistance) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the height of the view, so the canvas must come out 16 world
    // units high.
    camera.SetOrthographicSize(8.0f);
    Canvas& world = MakeCanvas("CameraCanvas");
    world.SetRenderMode(RenderMode::ScreenSpaceCamera);
    world.SetWorldCamera(&camera);
    world.SetPlaneDistance(5.0f);
    Canvas::ForceUpdateCanvases();
    const auto corners = dynamic_cast<RectTransform&>(world.GetTransform()).GetWorldCorners();
    const Vec3 topRight = camera.WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(topRight.x, 1080, 1e-2);
    EXPECT_NEAR(topRight.y, 1920, 1e-2);
    EXPECT_NEAR(topRight.z, 5, 1e-4);
    EXPECT_NEAR(corners[2].y - corners[0].y, 16, 1e-4);

    // Without a camera the canvas counts as an overlay, although its mode was set to the camera
    // one.
    world.SetWorldCamera(nullptr);
    EXPECT_EQ(world.EffectiveRenderMode(), RenderMode::ScreenSpaceOverlay);
}

TEST_F(CanvasTest, ACanvasInsideAnotherDrawsIntoItsRoot) {
    Canvas& nested =
        MakeRect("Nested", canvas.GetTransform(), Rect(0, 0, 10, 10)).GetGameObject().AddComponent<Canvas>();
    RectTransform& leaf = MakeRect("Leaf", nested.GetTransform(), Rect(0, 0, 5, 5));
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.RootCanvas(), &canvas);
    EXPECT_EQ(Canvas::Of(leaf), &nested);
    // A disabled canvas is passed over, and the search goes on to the one above.
    nested.SetEnabled(false);
    EXPECT_EQ(Canvas::Of(leaf), &canvas);
}

}  // namespace
}  // namespace landrix
