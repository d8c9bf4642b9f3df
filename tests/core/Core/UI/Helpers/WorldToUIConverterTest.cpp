/*
 * WorldToUIConverter maps board points to the UI and back, and the tests compare it with what the
 * cameras themselves project. ConverterFixture supplies the two things the converter looks up when
 * constructed: a camera tagged as the main one and the canvas above the given root. The canvas's
 * render mode decides the mapping: an overlay uses screen pixels with the depth as z, a camera
 * canvas uses a point on its plane, and a world space canvas leaves points unchanged. Click areas,
 * the frustum check and viewport points are tested on an overlay canvas. No frames are run.
 */
#include "core/Core/UI/Helpers/WorldToUIConverter.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// A perspective camera looking down at the board from above and behind, and the game UI root on
// a canvas of the chosen mode.
struct ConverterFixture {
    testing::ManualLoop loop;
    SceneManager scenes;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;

    explicit ConverterFixture(RenderMode mode) {
        Screen::Reset();
        scenes.CreateScene("Test");
        auto& cameraObject = GameObject::Create("Main Camera");
        // The converter finds its camera by this tag; without it the constructor throws, as the
        // last test shows.
        cameraObject.SetTag(Camera::MainCameraTag);
        cameraObject.GetTransform().SetPosition(Vec3(0, 10, -10));
        // From (0, 10, -10), a pitch of 45 degrees points the view at the origin, which is 10 *
        // sqrt(2), about 14.14 units away.
        cameraObject.GetTransform().SetRotation(Quaternion::Euler(45, 0, 0));
        camera = &cameraObject.AddComponent<Camera>();

        auto& canvasObject = GameObject::Create("GameCanvas");
        canvasObject.AddComponent<RectTransform>();
        canvas = &canvasObject.AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        // Two pixels per UI unit on the overlay canvas; the click area tests divide by this.
        canvas->SetScaleFactor(2.0f);
        if (mode == RenderMode::ScreenSpaceCamera) {
            auto& uiCameraObject = GameObject::Create("UiCamera");
            // Away from the main camera, so a point on the UI plane has world coordinates quite
            // unlike those of the board point it stands for.
            uiCameraObject.GetTransform().SetPosition(Vec3(100, 0, 0));
            auto& uiCamera = uiCameraObject.AddComponent<Camera>();
            uiCamera.SetOrthographic(true);
            canvas->SetWorldCamera(&uiCamera);
            canvas->SetPlaneDistance(50.0f);
        }
        // Brings the canvas up to date here, since no frame follows that could do it before the
        // converter reads it.
        Canvas::ForceUpdateCanvases();
        // The converter is given only this root and has to find the canvas through its parents.
        auto& rootObject = GameObject::Create("GamePopupsRoot", &canvasObject.GetTransform());
        root = &rootObject.AddComponent<RectTransform>();
    }
    ~ConverterFixture() { Screen::Reset(); }
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST(WorldToUIConverter, PointsRoundTripThroughAPerspectiveCameraAndAnOverlayCanvas) {
    ConverterFixture f(RenderMode::ScreenSpaceOverlay);
    WorldToUIConverter converter(*f.root);
    EXPECT_EQ(converter.UiCanvasScaleFactor(), 2.0f);
    // The point the camera looks at lands in the middle of the screen.
    ExpectNear(converter.WorldToUIPosition(Vec3(0, 0, 0)), Vec3(540, 960, 10 * std::sqrt(2.0f)), 1e-2f, "centre");
    // All four points lie in front of the camera. The UI z carries the depth, for example about
    // 15.56 for (3, 0, 2), and the way back needs it to recover the point.
    for (const Vec3 world : {Vec3(0, 0, 0), Vec3(3, 0, 2), Vec3(-4, 1, 5), Vec3(2.5f, -1, -3)}) {
        const Vec3 ui = converter.WorldToUIPosition(world);
        ExpectNear(converter.UIToWorldPosition(ui), world, 1e-3f, "round trip");
        // The second argument fixes the z of the world point, whatever depth the UI point carries.
        const Vec3 onPlane = converter.UIToWorldPosition(ui, 7.0f);
        EXPECT_FLOAT_EQ(onPlane.z, 7.0f);
    }
}

TEST(WorldToUIConverter, APointBehindTheCameraIsMirroredThroughIt) {
    ConverterFixture f(RenderMode::ScreenSpaceOverlay);
    WorldToUIConverter converter(*f.root);
    // Relative to the camera this is (2, 4, -5), which gives a depth of about -6.36. The converter
    // negates all three projected coordinates, so z turns positive as well.
    const Vec3 behind(2, 14, -15);
    const Vec3 projected = f.camera->WorldToScreenPoint(behind);
    ASSERT_LT(projected.z, 0.0f);
    ExpectNear(converter.WorldToUIPosition(behind), -projected, 1e-3f, "behind");
}

TEST(WorldToUIConverter, ACameraCanvasPutsThePointOnItsPlaneUnderTheSamePixel) {
    ConverterFixture f(RenderMode::ScreenSpaceCamera);
    WorldToUIConverter converter(*f.root);
    // In this mode the factor is the scale of the canvas transform, not the canvas's own scale
    // factor.
    EXPECT_EQ(converter.UiCanvasScaleFactor(), f.canvas->GetTransform().LocalScale().x);
    const Vec3 world(3, 0, 2);
    const Vec3 ui = converter.WorldToUIPosition(world);
    const Vec3 seenByMain = f.camera->WorldToScreenPoint(world);
    // The UI point is a world position on the canvas plane, so the UI camera has to see it at the
    // main camera's pixel and at the plane distance of 50.
    const Vec3 seenByUi = f.canvas->WorldCamera()->WorldToScreenPoint(ui);
    ExpectNear(seenByUi, Vec3(seenByMain.x, seenByMain.y, 50.0f), 1e-2f, "camera canvas");
    // The board point's depth is lost once it lies on the UI plane, so the way back is only held
    // to the same pixel, not to the same world point.
    const Vec3 back = converter.UIToWorldPosition(ui);
    const Vec3 backOnScreen = f.camera->WorldToScreenPoint(back);
    EXPECT_NEAR(backOnScreen.x, seenByMain.x, 1e-2f);
    EXPECT_NEAR(backOnScreen.y, seenByMain.y, 1e-2f);
}

TEST(WorldToUIConverter, AWorldSpaceCanvasTakesPointsAsTheyAre) {
    ConverterFixture f(RenderMode::WorldSpace);
    WorldToUIConverter converter(*f.root);
    // The factor is 1 here even though the fixture set the canvas to 2.
    EXPECT_EQ(converter.UiCanvasScaleFactor(), 1.0f);
    EXPECT_EQ(converter.WorldToUIPosition(Vec3(1, 2, 3)), Vec3(1, 2, 3));
    // The z override is ignored too: 3 stays 3 although 9 is passed.
    EXPECT_EQ(converter.UIToWorldPosition(Vec3(1, 2, 3), 9.0f), Vec3(1, 2, 3));
}

TEST(WorldToUIConverter, ClickAreasSpanTheConvertedFootprintInUiUnits) {
    ConverterFixture f(RenderMode::ScreenSpaceOverlay);
    // Straight down on the board, orthographic: 1920 pixels over 20 world units.
    f.camera->GetTransform().SetPosition(Vec3(0, 10, 0));
    // Looking straight down, world z runs up the screen, so the depth of a footprint becomes the
    // height of its click area.
    f.camera->GetTransform().SetRotation(Quaternion::Euler(90, 0, 0));
    f.camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so 10 means 20 units over 1920 pixels.
    f.camera->SetOrthographicSize(10);
    WorldToUIConverter converter(*f.root);

    // The second vector is the full size. Its 4 units of height lie along the view and add
    // nothing, so the area is 2 * 96 / 2 = 96 by 1 * 96 / 2 = 48 UI units.
    const ClickArea cell = converter.WorldToUIClickArea(Bounds(Vec3(2, 0, 1), Vec3(2, 4, 1)));
    ExpectNear(cell.Center, converter.WorldToUIPosition(Vec3(2, 0, 1)), 1e-3f, "centre");
    // 96 pixels a unit over the scale factor 2.
    EXPECT_NEAR(cell.Size.x, 2 * 96 / 2.0f, 1e-2f);
    EXPECT_NEAR(cell.Size.y, 1 * 96 / 2.0f, 1e-2f);

    // Bounds without a size give an area of exactly zero around the converted point.
    const ClickArea point = converter.WorldToUIClickArea(Bounds(Vec3(-3, 0, 4), Vec3(0, 0, 0)));
    EXPECT_EQ(point.Size, Vec2(0, 0));
    ExpectNear(point.Center, converter.WorldToUIPosition(Vec3(-3, 0, 4)), 1e-3f, "point");
}

TEST(WorldToUIConverter, ARectangleClickAreaIsItsCornersOnTheScreen) {
    ConverterFixture f(RenderMode::ScreenSpaceOverlay);
    // Facing a world panel square on: 96 pixels a unit.
    f.camera->GetTransform().SetPosition(Vec3(0, 0, -10));
    f.camera->GetTransform().SetRotation(Quaternion::identity);
    f.camera->SetOrthographic(true);
    f.camera->SetOrthographicSize(10);
    WorldToUIConverter converter(*f.root);
    auto& panel = GameObject::Create("WorldPanel").AddComponent<RectTransform>();
    panel.SetSizeDelta(Vec2(4, 2));
    // With the pivot in the lower left corner the panel spans (1, 1) to (5, 3), so its middle is
    // the (3, 2) expected below.
    panel.SetPivot(Vec2(0, 0));
    panel.GetTransform().SetPosition(Vec3(1, 1, 0));

    // A different method from WorldToUIClickArea: the name differs only in the case of one letter,
    // and it takes a rectangle instead of bounds. The size is 4 * 96 / 2 = 192 by 2 * 96 / 2 = 96.
    const ClickArea area = converter.WorldToUiClickArea(panel);
    EXPECT_NEAR(area.Size.x, 4 * 96 / 2.0f, 1e-2f);
    EXPECT_NEAR(area.Size.y, 2 * 96 / 2.0f, 1e-2f);
    ExpectNear(area.Center, converter.WorldToUIPosition(Vec3(3, 2, 0)), 1e-2f, "centre");
}

TEST(WorldToUIConverter, OnlyPointsInFrontOfTheCameraAndInItsViewAreInTheFrustum) {
    ConverterFixture f(RenderMode::ScreenSpaceOverlay);
    WorldToUIConverter converter(*f.root);
    struct Case {
        Vec3 point;
        bool inside;
    };
    // The origin and (40, 0, 0) have the same depth of about 14.14, so the latter fails only for
    // lying too far to the side. The last point has a depth of about -14.14.
    const Case cases[] = {
        {Vec3(0, 0, 0), true},
        {Vec3(2, 0, 3), true},
        {Vec3(40, 0, 0), false},
        // The mirror image of the board's centre through the camera: its x and y fall inside the
        // view, but it lies behind.
        {Vec3(0, 20, -20), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(converter.IsInCameraFrustum(c.point), c.inside) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
    // 540 of 1080 is 0.5 and 480 of 1920 is 0.25; z passes through unchanged.
    ExpectNear(converter.ScreenToViewport(Vec3(540, 480, 3)), Vec3(0.5f, 0.25f, 3), 1e-4f, "viewport");
}

TEST(WorldToUIConverter, ViewportPointsMapOntoTheCanvasRectangle) {
    ConverterFixture f(RenderMode::ScreenSpaceOverlay);
    WorldToUIConverter converter(*f.root);
    // The corners start at the bottom left, so index 2 is the opposite one at the top right.
    const auto corners = static_cast<RectTransform&>(f.canvas->GetTransform()).GetWorldCorners();
    ExpectNear(converter.ViewportToUIPosition(Vec2(0, 0)), corners[0], 1e-3f, "bottom left");
    ExpectNear(converter.ViewportToUIPosition(Vec2(1, 1)), corners[2], 1e-3f, "top right");
}

TEST(WorldToUIConverter, NeedsAMainCameraAndACanvas) {
    ConverterFixture f(RenderMode::ScreenSpaceOverlay);
    auto& loose = GameObject::Create("Loose").AddComponent<RectTransform>();
    // The main camera is still tagged at this point, so the absent canvas is the only cause of
    // this throw.
    EXPECT_THROW(WorldToUIConverter{loose}, std::runtime_error);
    // The camera stays alive and only loses its tag; the root still has its canvas, so the lookup
    // by tag is what fails.
    f.camera->GetGameObject().SetTag("Untagged");
    EXPECT_THROW(WorldToUIConverter{*f.root}, std::runtime_error);
}

}  // namespace
}  // namespace landrix
