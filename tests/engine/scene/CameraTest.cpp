/*
 * Checks how a camera maps between world space, screen pixels and viewport fractions, and how
 * cameras are found and stacked. Cameras are built by a fixture helper in a fresh scene on a 1080
 * x 1920 screen, and most expected positions are worked out by hand from size, field of view and
 * aspect. The parameterized test instead feeds each result back through the inverse call. Screen
 * is shared static state, so the fixture resets it on both sides of a test.
 */
#include "engine/scene/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

// Compares each axis separately, so a failure shows which one is off. The tolerance is absolute
// and has to suit the unit: 0.05 is a small part of a pixel but a twentieth of a whole viewport.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public testing::SceneFixture {
protected:
    void SetUp() override {
        Screen::Reset();  // 1080 x 1920
        scenes.CreateScene("Main");
    }
    // A round-trip case leaves its own resolution behind, such as 1440 x 900. Without this reset
    // it would still be set when the next test begins.
    void TearDown() override { Screen::Reset(); }

    // Angles are in degrees, and a pitch of 90 turns the view straight down, along -y. The camera
    // belongs to the new object, so the returned reference is good only while that object lives.
    static Camera& MakeCamera(const char* name, Vec3 position = {}, Vec3 euler = {}) {
        GameObject& object = GameObject::Create(name);
        object.GetTransform().SetPositionAndRotation(position, Quaternion::Euler(euler));
        return object.AddComponent<Camera>();
    }
};

struct CameraCase {
    const char* name;
    bool orthographic;
    // Read according to orthographic: either half the view's height in world units, or the full
    // vertical field of view in degrees.
    float sizeOrFieldOfView;
    Vec3 position, euler;
    int screenWidth, screenHeight;
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraRoundTripTest, AScreenPointTakenIntoTheWorldProjectsBackOntoItself) {
    const CameraCase& c = GetParam();
    Screen::SetResolution(c.screenWidth, c.screenHeight);
    Camera& camera = MakeCamera("Camera", c.position, c.euler);
    camera.SetOrthographic(c.orthographic);
    if (c.orthographic) {
        camera.SetOrthographicSize(c.sizeOrFieldOfView);
    } else {
        camera.SetFieldOfView(c.sizeOrFieldOfView);
    }
    const float w = static_cast<float>(c.screenWidth), h = static_cast<float>(c.screenHeight);
    // x and y are pixels and z is the depth in front of the camera. Depths start at 1 because at
    // depth 0 a perspective view shrinks to a single point and the pixel could not be recovered.
    // The last point lies left of and above the screen, so the conversions must not clamp.
    for (Vec3 point : {Vec3(0, 0, 1), Vec3(w / 2, h / 2, 10), Vec3(w, h, 25), Vec3(w * 0.1f, h * 0.8f, 3.5f),
                       Vec3(-w / 4, h * 1.5f, 7)}) {
        const Vec3 world = camera.ScreenToWorldPoint(point);
        ExpectNear(camera.WorldToScreenPoint(world), point, 0.05f, std::string(c.name) + " screen");
        const Vec3 viewport = camera.ScreenToViewportPoint(point);
        ExpectNear(camera.WorldToViewportPoint(camera.ViewportToWorldPoint(viewport)), viewport, 1e-4f,
                   std::string(c.name) + " viewport");
        // Both routes must reach the same world point. The round trips alone would miss an error
        // that the inverse call cancels out.
        ExpectNear(camera.ViewportToWorldPoint(viewport), world, 1e-3f,
                   std::string(c.name) + " same world point");
    }
}

// The last argument turns the case name into part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTripTest,
    ::testing::Values(CameraCase{"OrthographicAtOrigin", true, 5, {}, {}, 1080, 1920},
                      CameraCase{"OrthographicLookingDown", true, 7.5f, {3, 20, -4}, {90, 0, 0}, 1080, 1920},
                      CameraCase{"OrthographicLandscape", true, 2, {0, 1, 0}, {10, 200, 15}, 1920, 1080},
                      CameraCase{"PerspectiveAtOrigin", false, 60, {}, {}, 1080, 1920},
                      CameraCase{"PerspectiveTilted", false, 40, {5, 12, -9}, {55, 30, 0}, 1080, 1920},
                      CameraCase{"PerspectiveWideRolled", false, 100, {-2, 0, 3}, {-20, -75, 33}, 1440, 900}),
    [](const ::testing::TestParamInfo<CameraCase>& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ProjectionsMatchTheirSizeFieldOfViewAndTheScreenAspect) {
    Camera& ortho = MakeCamera("Ortho");
    ortho.SetOrthographic(true);
    EXPECT_FLOAT_EQ(ortho.Aspect(), 1080.0f / 1920.0f);
    // The size is left at its default of 5, which is half the height. Half the width is 5 * 0.5625
    // = 2.8125, so the top right pixel at depth 10 is (2.8125, 5, 10).
    ExpectNear(ortho.ScreenToWorldPoint({1080, 1920, 10}), {5 * 0.5625f, 5, 10}, 1e-4f,
               "orthographic top right");
    ExpectNear(ortho.WorldToScreenPoint({0, 0, 3}), {540, 960, 3}, 1e-3f, "orthographic centre");

    Camera& perspective = MakeCamera("Perspective", {0, 0, -10});
    perspective.SetFieldOfView(90);
    // Half of 90 degrees has a tangent of 1, so at distance 10 the view reaches 10 units up. The
    // camera stands at z = -10, which puts that plane at z = 0.
    ExpectNear(perspective.ViewportToWorldPoint({0.5f, 1, 10}), {0, 10, 0}, 1e-4f,
               "top of the view at distance 10");
    const Vec3 behind = perspective.WorldToViewportPoint({1, 1, -20});
    EXPECT_LT(behind.z, 0) << "a point behind the camera has a negative depth";

    perspective.SetAspect(2);
    // The vertical reach of 10 is unchanged and the aspect of 2 doubles it sideways, giving x =
    // 20. The set aspect replaces the screen's until ResetAspect.
    ExpectNear(perspective.ViewportToWorldPoint({1, 0.5f, 10}), {20, 0, 0}, 1e-4f, "a set aspect");
    perspective.ResetAspect();
    EXPECT_FLOAT_EQ(perspective.Aspect(), 0.5625f);
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlane) {
    Camera& perspective = MakeCamera("Perspective", {0, 10, 0}, {90, 0, 0});
    const Ray centre = perspective.ScreenPointToRay({540, 960, 0});
    ExpectNear(centre.origin, {0, 10 - perspective.NearClipPlane(), 0}, 1e-4f, "origin on the near plane");
    ExpectNear(centre.direction, {0, -1, 0}, 1e-4f, "down the view");
    const Ray corner = perspective.ScreenPointToRay({0, 0, 0});
    // A perspective ray leaves along the line from the camera's position through its pixel. The
    // viewport corner at depth 1 gives a second point on that line, normalized because the ray's
    // direction has length 1.
    ExpectNear(corner.direction, (perspective.ViewportToWorldPoint({0, 0, 1}) - Vec3(0, 10, 0)).normalized(),
               1e-4f, "away from the camera");

    Camera& ortho = MakeCamera("Ortho", {0, 10, 0}, {90, 0, 0});
    ortho.SetOrthographic(true);
    // Orthographic rays share one direction and differ in origin instead. The left edge at mid
    // height starts 2.8125 units to the side, still on the near plane.
    const Ray side = ortho.ScreenPointToRay({0, 960, 0});
    ExpectNear(side.direction, {0, -1, 0}, 1e-4f, "parallel to the view");
    ExpectNear(side.origin, {-5 * 0.5625f, 10 - ortho.NearClipPlane(), 0}, 1e-4f, "offset across the view");
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledCameraTaggedMain) {
    // Created before the tagged cameras, so Main() would return it if it went by creation order
    // and ignored the tag.
    Camera& untagged = MakeCamera("Untagged");
    Camera& first = MakeCamera("First");
    Camera& second = MakeCamera("Second");
    first.GetGameObject().SetTag(Camera::MainCameraTag);
    second.GetGameObject().SetTag(Camera::MainCameraTag);
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // Deactivating the object takes the camera out just as disabling the component did. AllCameras
    // follows the same rule but ignores tags, which leaves the untagged one.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&untagged}));
}

TEST_F(CameraTest, TheOverlayStackKeepsOrderAndDropsDestroyedCameras) {
    Camera& base = MakeCamera("Base");
    Camera& system = MakeCamera("System");
    Camera& effects = MakeCamera("Effects");
    system.SetRenderType(CameraRenderType::Overlay);
    effects.SetRenderType(CameraRenderType::Overlay);
    // Added in the reverse of their creation order, so the check below shows that the stack keeps
    // the order of adding.
    base.AddToCameraStack(effects);
    base.AddToCameraStack(system);
    EXPECT_EQ(base.CameraStack(), (std::vector<Camera*>{&effects, &system}));
    // The result tells whether the camera was in the stack, so a second removal is harmless and
    // returns false.
    EXPECT_TRUE(base.RemoveFromCameraStack(system));
    EXPECT_FALSE(base.RemoveFromCameraStack(system));
    base.AddToCameraStack(system);
    Object::Destroy(&effects.GetGameObject());
    // Destroy takes effect at the end of the frame, so a frame must pass before the stack can have
    // dropped the camera.
    loop.Frame();
    EXPECT_EQ(base.CameraStack(), (std::vector<Camera*>{&system}));
}

TEST_F(CameraTest, AViewportRectangleIsTheScreenPartTheCameraProjectsIntoAndSetsItsAspect) {
    Camera& camera = MakeCamera("Right half", Vec3(0, 0, -10));
    // The rectangle is in fractions of the screen. From x = 0.5 a width of 0.75 would end at 1.25,
    // so it is cut to 0.5; the height ends at 0.75 and stays.
    camera.SetViewportRect(Rect(0.5f, 0.25f, 0.75f, 0.5f));
    EXPECT_EQ(camera.ViewportRect(), Rect(0.5f, 0.25f, 0.5f, 0.5f)) << "cut to the screen";
    // In pixels: 0.5 * 1080 = 540 across and 0.25 * 1920 = 480 up, with a size of 540 x 960.
    EXPECT_EQ(camera.ScreenViewport(), Rect(540, 480, 540, 960));
    EXPECT_EQ(camera.PixelWidth(), 540);
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 960.0f);
    // The view's centre lands in the middle of the viewport, and back.
    ExpectNear(camera.WorldToScreenPoint(Vec3::zero), Vec3(810, 960, 10), 1e-3f, "centre");
    // The middle of the rectangle is 540 + 540 / 2 = 810 and 480 + 960 / 2 = 960, at depth 10 from
    // the camera to the origin.
    ExpectNear(camera.ScreenToWorldPoint(Vec3(810, 960, 10)), Vec3::zero, 1e-3f, "back");
    // Viewport fractions count from the camera's own rectangle, not from the screen's corner.
    ExpectNear(camera.ScreenToViewportPoint(Vec3(540, 480, 0)), Vec3(0, 0, 0), 1e-6f, "viewport corner");
}

}  // namespace
}  // namespace landrix
