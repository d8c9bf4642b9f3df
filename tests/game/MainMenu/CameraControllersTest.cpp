/*
 * Exercises the map camera's zoom, position and focus controllers on a rig that each test builds
 * and initializes. Zoom is checked as the visible width, position as the point the camera looks at
 * being kept inside a zone, and focus as both of them driven together while input is locked.
 * Animated operations return tasks that advance only when the manual loop runs a frame. Build
 * comes before any change to the cameras, and Initialize after the changes it is meant to see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Scripts/MainMenu/Camera/CameraFrustumUtils.h"
#include "core/Utilities/Engine/InputUtility.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "support/ManualLoop.h"
#include "tests/game/MainMenu/MapCameraFixture.h"

namespace landrix {
namespace {

class CameraControllersTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.1};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Map");
    // Focusing locks input by disabling this component, so the scene needs one for the tests to
    // observe the lock.
    EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    testing::MapCamera map;

    // A task that is already complete runs no frame, which lets immediate and animated operations
    // share one path.
    void RunUntil(Task<> task, int maxFrames) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) loop.Frame();
    }
    // Returns maxFrames when the task never finishes, so callers pass a limit above the count they
    // accept: with a limit of 10 and at most 6 allowed, a stuck task fails the check.
    int FramesUntilDone(const Task<>& task, int maxFrames) {
        int frames = 0;
        while (!task.IsCompleted() && frames < maxFrames) {
            loop.Frame();
            ++frames;
        }
        return frames;
    }
};

// Compares axis by axis with a tolerance of 0.001, since clamping and projecting leave rounding
// errors.
void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// One zoom operation from an 8-wide orthographic view, and the width it leaves.
struct ZoomCase {
    const char* name;
    std::function<Task<>(CameraZoomController&)> operation;
    float expectedWidth;
};

TEST_F(CameraControllersTest, ZoomStaysInItsRangeButForAPercentBeyondIt) {
    const Bounds tenWide(Vec3::zero, Vec3(10, 0, 0));
    // Widths run from 5 at 0 percent to 15 at 100 percent. Starting at 8, a change of -0.5 asks
    // for 8 - 5 = 3 and is held at 5. The percent calls are not held: 150 percent gives 5 + 1.5 *
    // 10 = 20, and -20 percent gives 5 - 2 = 3. A box 10 wide with a margin of 0.2 needs 10 * 1.2
    // = 12.
    const ZoomCase cases[] = {
        {"in by half the range", [](auto& z) { z.ChangeZoom(-0.5f); return Tasks::CompletedTask(); }, 5.0f},
        {"out past the maximum", [](auto& z) { z.ChangeZoom(1.0f); return Tasks::CompletedTask(); }, 15.0f},
        {"in past the minimum", [](auto& z) { z.ChangeZoom(-1.0f); return Tasks::CompletedTask(); }, 5.0f},
        {"to a width above", [](auto& z) { z.ChangeZoomByWidth(40.0f); return Tasks::CompletedTask(); }, 15.0f},
        {"to a width below", [](auto& z) { z.ChangeZoomByWidth(-3.0f); return Tasks::CompletedTask(); }, 5.0f},
        {"animated to a width above", [](auto& z) { return z.ChangeZoomByWidthAsync(40.0f, 0.3f, Ease::Linear); }, 15.0f},
        {"animated to 150 percent", [](auto& z) { return z.ChangeZoomAsync(1.5f, 0.3f, Ease::Linear); }, 20.0f},
        {"animated to -20 percent", [](auto& z) { return z.ChangeZoomAsync(-0.2f, 0.3f, Ease::Linear); }, 3.0f},
        {"to a box with a margin", [tenWide](auto& z) { z._zoomToObjectSizeOffset = 0.2f; z.ZoomToObject(tenWide); return Tasks::CompletedTask(); }, 12.0f},
        {"to a large box", [](auto& z) { z.ZoomToObject(Bounds(Vec3::zero, Vec3(30, 0, 0))); return Tasks::CompletedTask(); }, 15.0f},
        {"animated to a box", [tenWide](auto& z) { return z.ZoomToObjectAsync(tenWide, 0.3f, Ease::Linear); }, 10.0f},
    };
    map.Build(false, true);
    map.Initialize();
    for (const auto& run : cases) {
        // The cases share one controller, and the margin case changes this field. Left at 0.2, it
        // would make the last case 12 wide instead of 10.
        map.zoom->_zoomToObjectSizeOffset = 0.0f;
        map.zoom->UpdateCameraZoom(8.0f);
        RunUntil(run.operation(*map.zoom), 10);
        EXPECT_FLOAT_EQ(map.zoom->CurrentFrustumSize().x, run.expectedWidth) << run.name;
        // Orthographic size is half the visible height, and with an aspect of 1 that is also half
        // the width.
        EXPECT_FLOAT_EQ(map.camera->OrthographicSize(), run.expectedWidth / 2) << run.name;
        EXPECT_FLOAT_EQ(map.sync->OrthographicSize(), run.expectedWidth / 2) << run.name << ": the synchronised camera";
    }
}

TEST_F(CameraControllersTest, AStartingWidthInsideTheRangeLeavesTheCamerasAsAuthored) {
    // Orthographic: size 4 with aspect 1 is 8 wide; size 10 is 20 wide, clamped to 15.
    map.Build(false, true);
    // Set apart from the main camera's 4, so that any write to the synchronised camera would show.
    map.sync->SetOrthographicSize(1.0f);
    map.Initialize();
    EXPECT_EQ(map.camera->OrthographicSize(), 4.0f);
    EXPECT_EQ(map.sync->OrthographicSize(), 1.0f) << "not written";
    EXPECT_EQ(map.zoom->CurrentFrustumSize(), Vec2(8, 8));

    map.camera->SetOrthographicSize(10.0f);
    // Runs a second time on the same rig, so Initialize has to read the camera's size afresh.
    map.Initialize();
    EXPECT_FLOAT_EQ(map.camera->OrthographicSize(), 7.5f);
    EXPECT_FLOAT_EQ(map.sync->OrthographicSize(), 7.5f);
}

TEST_F(CameraControllersTest, APerspectiveZoomSetsTheAngleThatGivesTheWidthAtTheLookPlane) {
    // The first flag tilts the camera, the second makes it orthographic.
    map.Build(true, false);
    map.camera->SetFieldOfView(60.0f);
    // From a height of 10 with a 45 degree tilt, the line of sight meets the ground after 10 *
    // sqrt(2), about 14.14.
    const float distance = 10.0f * std::sqrt(2.0f);
    const float authoredWidth = 2 * distance * std::tan(30.0f * Mathf::Deg2Rad);  // 16.33: clamped to 15
    ASSERT_GT(authoredWidth, 15.0f);
    map.Initialize();
    // Half of 15 over 14.14 is the tangent of about 27.9 degrees, so the full angle comes to
    // roughly 55.9.
    const float expected = CameraFrustumUtils::GetFieldOfViewByFrustum(15.0f, distance);
    EXPECT_NEAR(map.camera->FieldOfView(), expected, 1e-3f);
    EXPECT_NEAR(map.sync->FieldOfView(), expected, 1e-3f);
    const Vec2 seen = CameraFrustumUtils::GetPerspectiveFrustumSize(map.camera->FieldOfView(), 1.0f, distance);
    EXPECT_NEAR(seen.x, 15.0f, 1e-3f);

    map.zoom->ChangeZoomByWidth(6.0f);
    EXPECT_NEAR(CameraFrustumUtils::GetPerspectiveFrustumSize(map.camera->FieldOfView(), 1.0f, distance).x, 6.0f, 1e-3f);
}

TEST_F(CameraControllersTest, APerspectiveCameraLookingAlongTheLookPlaneKeepsItsAngle) {
    map.Build(false, false);
    // The line of sight never meets the ground, so there is no distance to work from. Deriving an
    // angle from a distance of 0 would divide by zero, and the controller leaves the angle as it
    // is.
    map.CameraTransform().SetRotation(Quaternion::identity);  // forward along the ground
    map.camera->SetFieldOfView(60.0f);
    map.Initialize();
    map.zoom->ChangeZoomByWidth(10.0f);
    EXPECT_EQ(map.camera->FieldOfView(), 60.0f) << "no angle shows a width at distance 0";
    EXPECT_TRUE(std::isfinite(map.camera->FieldOfView()));
}

// A wanted camera position and where the clamp puts it.
struct PanCase {
    const char* name;
    bool tilted;
    Vec3 desired;
    Vec3 expected;
};

TEST_F(CameraControllersTest, PanningKeepsTheLookPointInsideTheZoneAndTheCameraOnItsPlane) {
    // The zone reaches 10 from the origin along x and z. Untilted, the camera looks straight down
    // from height 10, so its own x and z are the look point: 25 becomes 10, and a height of 14
    // returns to 10. Tilted, it moves on the plane where z - y = -20, which holds for (3, 10, -10)
    // and also for the clamped result (0, 15, -5).
    const PanCase cases[] = {
        {"inside", false, Vec3(3, 10, -4), Vec3(3, 10, -4)},
        {"off its plane", false, Vec3(3, 14, -4), Vec3(3, 10, -4)},
        {"past the right edge", false, Vec3(25, 10, 0), Vec3(10, 10, 0)},
        {"past a corner", false, Vec3(-12, 10, 30), Vec3(-10, 10, 10)},
        {"tilted, inside", true, Vec3(3, 10, -10), Vec3(3, 10, -10)},
        // Looking at (0, 0, 15), clamped to (0, 0, 10), then back along the view to the plane.
        {"tilted, past the far edge", true, Vec3(0, 10, 5), Vec3(0, 15, -5)},
    };
    for (const auto& run : cases) {
        // A new rig for each case, so no position or tilt carries over from the one before.
        testing::MapCamera fresh;
        fresh.Build(run.tilted, true);
        fresh.Initialize();
        fresh.position->UpdateCameraPositionClamped(run.desired);
        ExpectNear(fresh.position->CurrentPosition(), run.expected, run.name);
    }
}

TEST_F(CameraControllersTest, ALookPointOutsideTheZoneIsMovedToItsNearestPoint) {
    map.Build(false, true);
    map.Initialize();
    // The nearest point of the zone to (14, 0, -2) is (10, 0, -2), and the camera stands 10 above
    // it.
    map.position->UpdateCameraPositionToLookAt(Vec3(14, 0, -2));
    ExpectNear(map.position->CurrentPosition(), Vec3(10, 10, -2), "to the box's edge");
    // The unclamped call skips both the zone and the movement plane, so even the height of 3 is
    // kept.
    map.position->UpdateCameraPositionUnclamped(Vec3(40, 3, 40));
    ExpectNear(map.position->CurrentPosition(), Vec3(40, 3, 40), "unclamped");
}

TEST_F(CameraControllersTest, ACameraLookingAlongItsMovementPlaneSitsAtTheLookPoint) {
    map.Build(false, true);
    map.CameraTransform().SetRotation(Quaternion::identity);
    // A horizontal movement plane and a horizontal view never cross, so going back along the view
    // finds no point on the plane. The controller then uses a distance of 0, which is the look
    // point itself.
    map.position->_cameraMovementPlaneNormal = Vec3::up;
    map.position->_cameraMovementPlaneNormalSpace = Space::World;
    map.Initialize();
    map.position->UpdateCameraPositionToLookAt(Vec3(3, 0, 2));
    ExpectNear(map.position->CurrentPosition(), Vec3(3, 0, 2), "t = 0");
}

TEST_F(CameraControllersTest, AnAnimatedFocusArrivesWithinItsDurationPlusOneFrameAndHoldsTheInputMeanwhile) {
    map.Build(false, true);
    map.Initialize();
    // 0.5 s at 0.1 s a frame: five frames of movement, from the frame after the focus starts.
    auto focus = map.focus.FocusToObjectAsync(Vec3(6, 0, 6), false, true);
    EXPECT_FALSE(events.Enabled()) << "the look input locks the event system";
    // 0.3 s into a 0.5 s move, so the camera must be strictly between its start and x = 6.
    loop.Frames(3);
    EXPECT_FALSE(focus.IsCompleted());
    EXPECT_GT(map.position->CurrentPosition().x, 0.5f) << "on its way";
    EXPECT_LT(map.position->CurrentPosition().x, 5.5f);
    // Counts the three frames already run: five of movement and one for the start make the limit
    // of 6.
    const int frames = 3 + FramesUntilDone(focus, 10);
    EXPECT_LE(frames, 6);
    ExpectNear(map.position->CurrentPosition(), Vec3(6, 10, 6), "arrived");
    EXPECT_TRUE(events.Enabled());
}

TEST_F(CameraControllersTest, AFocusOnABoxMovesAndZoomsTogether) {
    map.Build(false, true);
    map.Initialize();
    // Centre and size: the camera goes above the centre at (-4, 3), and the box's width of 6
    // becomes the visible width.
    const Bounds house(Vec3(-4, 0, 3), Vec3(6, 2, 6));
    auto focus = map.focus.FocusToObjectAsync(house, false);
    EXPECT_FALSE(events.Enabled()) << "a box focus always locks";
    // The same limit as for a move alone, so the zoom has to run alongside the move and not after
    // it.
    EXPECT_LE(FramesUntilDone(focus, 10), 6);
    ExpectNear(map.position->CurrentPosition(), Vec3(-4, 10, 3), "centred");
    EXPECT_FLOAT_EQ(map.zoom->CurrentFrustumSize().x, 6.0f);
    EXPECT_TRUE(events.Enabled());

    // An explicit width replaces the one taken from the box, but it is still held at the maximum
    // of 15. The lock is taken and released within the call.
    auto wide = map.focus.FocusToObjectAsync(house, 40.0f, true);
    EXPECT_TRUE(wide.IsCompleted()) << "immediate";
    EXPECT_FLOAT_EQ(map.zoom->CurrentFrustumSize().x, 15.0f);
    EXPECT_TRUE(events.Enabled());
}

TEST_F(CameraControllersTest, AnImmediatePointFocusWithoutLookInputNeverTouchesTheLock) {
    map.Build(false, true);
    map.Initialize();
    // With a lock already held, a focus that wrongly released or reset the locking would turn the
    // event system back on and be caught below.
    auto lock = InputUtility::DisableEventSystem();
    auto focus = map.focus.FocusToObjectAsync(Vec3(-3, 0, 1), true, false);
    EXPECT_TRUE(focus.IsCompleted());
    ExpectNear(map.position->CurrentPosition(), Vec3(-3, 10, 1), "there at once");
    EXPECT_FALSE(events.Enabled()) << "the test's own lock still holds";
    lock.Dispose();
    EXPECT_TRUE(events.Enabled());
}

TEST(CameraControlsConfig, AFullPinchIsThirtyPercentOfTheReferenceDiagonal) {
    CameraControlsConfig config;
    // A 1080 x 1920 screen has a diagonal of about 2202.9 pixels, and 0.3 of that is 660.87.
    EXPECT_NEAR(config.GetPixelAmountForFullPinchZoom(), 660.87f, 0.01f);
}

}  // namespace
}  // namespace landrix
