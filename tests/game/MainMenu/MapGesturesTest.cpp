/*
 * Drives the map camera with simulated touches and wheel turns, frame by frame. Touches go through
 * the UI to one detector, which relays them to the drag mover, the pinch detector and a counting
 * listener; the mover pans the camera and the pinch changes the width of the view. The wheel
 * gesture stands apart and is ticked by hand. Most numbers follow from a view 8 units wide on 1080
 * pixels, a width range of 5 to 15, and a zone that ends 10 units from the origin.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/MainMenu/Gestures/DragGestureCameraMover.h"
#include "Scripts/MainMenu/Gestures/DragGestureDetector.h"
#include "Scripts/MainMenu/Gestures/PinchGestureDetector.h"
#include "Scripts/MainMenu/Gestures/WheelZoomGesture.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/async/Time.h"
#include "engine/ui/PointerEventData.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/MainMenu/MapCameraFixture.h"

namespace landrix {
namespace {

// Counts what a listener hears.
struct HeardEvents final : IDragGestureListener {
    int starts = 0, drags = 0, ends = 0;
    void OnDragStart(PointerEventData&) override { ++starts; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnDragEnd(PointerEventData&) override { ++ends; }
};

// The map on a 1080 x 1920 screen: a straight-down orthographic camera 8 units wide, the gesture
// detector over the whole screen relaying to the drag mover and the pinch detector.
class MapGesturesTest : public testing::UiFixture {
protected:
    testing::MapCamera map;
    RectTransform& popupsRoot = MakeRect("GamePopupsRoot", canvas.GetTransform(), Rect(0, 0, 1080, 1920));
    std::unique_ptr<WorldToUIConverter> converter;
    DragGestureCameraMover mover;
    PinchGestureDetector pinch;
    HeardEvents heard;
    DragGestureDetector* detector = nullptr;

    void SetUp() override {
        map.Build(false, true);
        // Drops the square aspect set by the fixture, so the view takes the proportions of the
        // portrait screen. The half height is then 4 * 1920 / 1080 = 7.11 and the width 2 * 7.11 *
        // 1080 / 1920 = 8.
        map.camera->ResetAspect();
        map.camera->SetOrthographicSize(4.0f * 1920.0f / 1080.0f);  // 8 wide on the portrait screen
        map.Initialize();
        converter = std::make_unique<WorldToUIConverter>(popupsRoot);
        mover.Construct(map.config, *map.zoom, *map.position, *converter);
        pinch.Construct(map.config, *map.zoom);
        detector = &Make<DragGestureDetector>("Map", canvas.GetTransform(), Rect(0, 0, 1080, 1920));
        // The mover and the pinch detector hear the same pointers, and each decides by the number
        // of fingers whether to act.
        detector->Construct({&mover, &pinch, &heard});
        mover.Initialize();
    }
    void TearDown() override { mover.Dispose(); }

    // The position the camera has reached, which trails the mover's target while the movement is
    // smoothed.
    float CameraX() const { return map.position->CurrentPosition().x; }
    float Width() const { return map.zoom->CurrentFrustumSize().x; }

    // A finger pressed at `from` that has just begun dragging (12 px to the right).
    void PressAndBegin(int finger, Vec2 from) {
        // Press and move need a frame each, so that the press is handled before the drag. The
        // finger ends at from + 12 px, which is where the tests carry on from.
        touches.Press(finger, from);
        loop.Frame();
        touches.Move(finger, from + Vec2(12, 0));
        loop.Frame();
    }
};

TEST_F(MapGesturesTest, TheMapFollowsOneFingerAndGlidesOnAfterTheRelease) {
    ASSERT_NEAR(Width(), 8.0f, 1e-4f);
    PressAndBegin(0, Vec2(540, 960));
    Vec2 finger(552, 960);
    for (int frame = 0; frame < 5; ++frame) {
        finger.x += 54;  // a twentieth of the screen: 0.4 units of map a frame
        touches.Move(0, finger);
        loop.Frame();
    }
    ASSERT_TRUE(mover.TargetPosition());
    // 5 frames of 54 px are 270 px, a quarter of the screen and so 2 of the 8 units. The 12 px of
    // the begin are not part of it; they would add about 0.09. The sign is negative because the
    // camera moves left when the finger drags the map right.
    EXPECT_NEAR(mover.TargetPosition()->x, -2.0f, 1e-3f) << "the map follows the finger";
    EXPECT_LT(CameraX(), 0.0f);
    EXPECT_GT(CameraX(), -2.0f) << "smoothed, still catching up";

    touches.Release(0, finger);
    loop.Frame();
    EXPECT_TRUE(mover.IsInertiaActive());
    float previous = CameraX();
    // Larger than any real step, so the first comparison in the loop passes.
    float previousStep = 1e9f;
    for (int frame = 0; frame < 40; ++frame) {
        loop.Frame();
        const float step = previous - CameraX();
        EXPECT_GT(step, 0.0f) << "still gliding left at frame " << frame;
        EXPECT_LT(step, previousStep + 1e-6f) << "decaying";
        previousStep = step;
        previous = CameraX();
    }
    // 0.4 units in a 60th of a second, times 1.5: a glide of about 36 / 5 units, clamped at the zone.
    EXPECT_NEAR(CameraX(), -7.2f - 0.4f, 1.5f);
    // The limit applies to the camera's centre, which may reach the zone's edge at -10 although
    // half of the view then lies outside.
    EXPECT_GE(CameraX(), -10.0f - 1e-4f);
}

TEST_F(MapGesturesTest, AFastSwipeGlidesNoFurtherThanTheZonesEdge) {
    PressAndBegin(0, Vec2(100, 960));
    // 888 px in a single frame are about 6.6 units, a speed that would carry the camera far past
    // the edge if the glide were not clamped.
    touches.Move(0, Vec2(1000, 960));
    loop.Frame();
    touches.Release(0, Vec2(1000, 960));
    loop.Frames(120);
    EXPECT_NEAR(CameraX(), -10.0f, 1e-3f);
}

TEST_F(MapGesturesTest, ASecondFingerStopsPanningAndPinchesTheZoom) {
    // Starts at the widest view, so that the pinch has the full range of 10 units to narrow.
    map.zoom->ChangeZoomByWidth(15.0f);
    PressAndBegin(0, Vec2(300, 960));
    touches.Move(0, Vec2(354, 960));
    loop.Frame();
    // Makes sure there is a target to clear before the second finger lands.
    ASSERT_TRUE(mover.TargetPosition());

    PressAndBegin(1, Vec2(700, 960));
    EXPECT_FALSE(mover.IsDragMovingEnabled());
    EXPECT_FALSE(mover.TargetPosition()) << "targets cleared at once";
    // Both are read after the second finger has begun, so the checks measure the pinch alone.
    const float cameraX = CameraX();
    const float before = Width();

    // The second finger moves away by 330 px: half of a full sweep (660.87 px) narrows by half the range.
    Vec2 second(712, 960);
    for (int frame = 0; frame < 5; ++frame) {
        second.x += 66;
        touches.Move(1, second);
        loop.Frame();
    }
    EXPECT_NEAR(before - Width(), 330.0f / 660.87f * 10.0f, 1e-2f);
    EXPECT_NEAR(CameraX(), cameraX, 1e-5f) << "no panning while two fingers are down";

    // Pinching in past the range stops at its maximum.
    for (int frame = 0; frame < 10; ++frame) {
        // 660 px back would widen the view by almost 10 units, from about 10 to 20, so it has to
        // stop at 15. The second finger ends at x = 382, still to the right of the first at 354,
        // so the gap shrinks all the way.
        second.x -= 66;
        touches.Move(1, second);
        loop.Frame();
    }
    EXPECT_FLOAT_EQ(Width(), 15.0f);

    touches.Release(1, second);
    loop.Frame();
    // Panning returns only when both fingers are up; the finger that stays down does not take over
    // the map.
    EXPECT_FALSE(mover.IsDragMovingEnabled()) << "one finger still down";
    touches.Release(0, Vec2(354, 960));
    loop.Frame();
    EXPECT_TRUE(mover.IsDragMovingEnabled());
    EXPECT_TRUE(mover.IsInertiaActive()) << "a glide with the one-finger speed measured last";
}

TEST_F(MapGesturesTest, WhileDisabledNoGestureBeginsAndEachHoldReleasesOnceInAnyOrder) {
    auto first = detector->DisableGestureDetection();
    auto second = detector->DisableGestureDetection();
    PressAndBegin(0, Vec2(540, 960));
    touches.Move(0, Vec2(700, 960));
    loop.Frame();
    touches.Release(0, Vec2(700, 960));
    loop.Frame();
    EXPECT_EQ(heard.starts + heard.drags + heard.ends, 0);
    EXPECT_NEAR(CameraX(), 0.0f, 1e-6f);

    first.Dispose();
    // A second Dispose of the same hold must change nothing. If it were counted, the hold still in
    // force would be lost.
    first.Dispose();
    EXPECT_TRUE(detector->IsDetectionDisabled()) << "the other hold still counts";
    second.Dispose();
    EXPECT_FALSE(detector->IsDetectionDisabled());
    // The same gesture now gets through, which shows that the silence above came from the holds.
    PressAndBegin(0, Vec2(540, 960));
    EXPECT_EQ(heard.starts, 1);
}

TEST_F(MapGesturesTest, AFingerThatBeganBeforeADisableStillEndsForTheListeners) {
    PressAndBegin(0, Vec2(540, 960));
    EXPECT_EQ(heard.starts, 1);
    auto hold = detector->DisableGestureDetection();
    touches.Move(0, Vec2(700, 960));
    loop.Frame();
    // The begin frame reports a start and a drag, hence 1. The move made under the hold adds none.
    EXPECT_EQ(heard.drags, 1) << "only the drag of the begin frame";
    touches.Release(0, Vec2(700, 960));
    loop.Frame();
    EXPECT_EQ(heard.ends, 1);
    hold.Dispose();

    // The pointer counts are even again: one finger pans, it is no pinch.
    PressAndBegin(0, Vec2(540, 960));
    // Had the end been swallowed, the mover would still count the old finger, take this one for a
    // second and refuse to pan.
    EXPECT_TRUE(mover.IsDragMovingEnabled());
    const float widthBefore = Width();
    touches.Move(0, Vec2(660, 960));
    loop.Frame();
    ASSERT_TRUE(mover.TargetPosition());
    EXPECT_LT(mover.TargetPosition()->x, CameraX());
    // Exact equality is intended: a one-finger drag must not touch the zoom at all.
    EXPECT_EQ(Width(), widthBefore);
}

TEST_F(MapGesturesTest, AHoldOutlivingTheDetectorIsReleasedSafely) {
    auto hold = detector->DisableGestureDetection();
    Object::Destroy(&detector->GetGameObject());
    // Lets the destruction take effect before the hold is released. The test has no expectation of
    // its own; it passes when Dispose copes with a detector that is gone.
    loop.Frame();
    hold.Dispose();
}

TEST_F(MapGesturesTest, ADragInAFrameWithoutTimeMovesTheTargetButMeasuresNoSpeed) {
    PressAndBegin(0, Vec2(540, 960));
    // With a time scale of 0 the frame has no length, and a speed taken as distance over time
    // would divide by zero. An infinite speed would show up in the camera's position during the
    // glide.
    Time::SetTimeScale(0.0f);
    touches.Move(0, Vec2(600, 960));
    loop.Frame();
    touches.Release(0, Vec2(600, 960));
    loop.Frames(3);
    // The scale is global, so it is set back both to let a glide run and to leave later tests
    // unaffected.
    Time::SetTimeScale(1.0f);
    loop.Frames(3);
    EXPECT_TRUE(std::isfinite(CameraX()));
    EXPECT_TRUE(std::isfinite(map.position->CurrentPosition().z));
}

TEST_F(MapGesturesTest, TheWheelZoomsATenthOfTheRangeANotchWithinTheRange) {
    WheelZoomGesture wheel;
    wheel.Construct(*map.zoom);
    touches.Scroll({0, 2});
    loop.Frame();
    wheel.Tick();
    // A notch is a tenth of the 10 unit range, so two notches take the width from 8 to 6. The 20
    // notches the other way would give 26 and stop at 15.
    EXPECT_NEAR(Width(), 6.0f, 1e-4f) << "two notches away: in by two units";
    loop.Frame();
    wheel.Tick();
    EXPECT_NEAR(Width(), 6.0f, 1e-4f) << "a turn counts in its own frame only";
    touches.Scroll({0, -20});
    loop.Frame();
    wheel.Tick();
    EXPECT_FLOAT_EQ(Width(), 15.0f);
}

TEST_F(MapGesturesTest, ACtrlDragInTheWindowPinchesLikeTwoFingers) {
    // What the window's translator sends for a Ctrl-drag: finger 0 and its mirror through the press.
    map.zoom->ChangeZoomByWidth(15.0f);
    const int mirror = 1000;
    // Both pointers start on the same point and move apart evenly, 33 px each per step, up to a
    // gap of 330 px.
    touches.Press(0, Vec2(540, 960)).Press(mirror, Vec2(540, 960));
    loop.Frame();
    for (int step = 1; step <= 5; ++step) {
        const float spread = 33.0f * static_cast<float>(step);
        touches.Move(0, Vec2(540 + spread, 960)).Move(mirror, Vec2(540 - spread, 960));
        loop.Frame();
    }
    EXPECT_LT(Width(), 15.0f - 1.0f) << "spreading zooms in";
    EXPECT_NEAR(CameraX(), 0.0f, 1e-5f) << "and does not pan";
}

}  // namespace
}  // namespace landrix
