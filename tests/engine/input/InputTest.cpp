/*
 * Checks how scripted device events become the input state that a frame sees. The ScriptedInput
 * queues touches, keys, tilts and scrolls, the Input takes it as a source, and a frame of the
 * manual loop turns the queue into phases and button states. A test therefore scripts first, runs
 * a frame and then queries. Moves of one frame merge into one, while a press and a release given
 * together are spread over two frames, so that both can be seen.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Gives the phase its text for the strings the tests compare. There is no default case, so
// compilers that check switches can point out a phase added later; a value outside the enum ends
// at "?".
const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

class InputTest : public ::testing::Test {
protected:
    // What the Update pass of each frame saw: the touches as "finger:phase(x,y)+(dx,dy)".
    std::vector<std::string> RunFrame() {
        std::vector<std::string> seen;
        // The touches are read from inside the Update pass, where running code would see them. The
        // lambda refers to the local seen, so its subscription is kept local as well and must not
        // outlive this call.
        auto watch = loop.loop.AddCallback(PlayerLoopTiming::Update, [&] {
            for (const Touch& touch : input.Touches()) {
                seen.push_back(std::to_string(touch.fingerId) + ":" + PhaseName(touch.phase) +
                               Format(touch.position) + "+" + Format(touch.deltaPosition));
            }
        });
        loop.Frame();
        return seen;
    }
    // The casts cut off fractions, so the tests stick to whole coordinates: 8.9 would print as 8.
    static std::string Format(Vec2 v) {
        return "(" + std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y)) +
               ")";
    }

    testing::ManualLoop loop;
    Input input;
    ScriptedInput script;
    // Declared last because it needs input and script: members are built in this order and
    // destroyed in reverse, so the subscription goes before the two objects it connects.
    Subscription source = input.AddSource(script);
};

using Seen = std::vector<std::string>;

TEST_F(InputTest, ScriptedTouchesArriveWithTheirPhasesInTheFramesTheyWereGiven) {
    script.Press(0, {10, 20});
    EXPECT_EQ(RunFrame(), (Seen{"0:Began(10,20)+(0,0)"}));
    // Both moves fall into one frame. The last position wins, and the delta counts from the
    // previous frame's (10,20), so (18,25) gives (8,5).
    script.Move(0, {15, 20}).Move(0, {18, 25});
    EXPECT_EQ(RunFrame(), (Seen{"0:Moved(18,25)+(8,5)"}));
    EXPECT_EQ(RunFrame(), (Seen{"0:Stationary(18,25)+(0,0)"}));
    script.Release(0, {20, 25});
    EXPECT_EQ(RunFrame(), (Seen{"0:Ended(20,25)+(2,0)"}));
    EXPECT_EQ(RunFrame(), Seen{});
}

TEST_F(InputTest, APressAndReleaseWithinOneFrameAreSeenOverTwoFrames) {
    // The move merges into the press, which begins at (4,1) without a delta. The release waits for
    // the next frame and counts its delta of 1 from there.
    script.Press(3, {1, 1}).Move(3, {4, 1}).Release(3, {5, 1});
    EXPECT_EQ(RunFrame(), (Seen{"3:Began(4,1)+(0,0)"}));
    EXPECT_EQ(RunFrame(), (Seen{"3:Ended(5,1)+(1,0)"}));
    EXPECT_EQ(RunFrame(), Seen{});
}

TEST_F(InputTest, FingersAreTrackedApartAndTheirOrderKeepsWhenOneLifts) {
    script.Press(0, {0, 0});
    RunFrame();
    // Finger 0 stays first in the list because it went down first, although its move is scripted
    // after the press of finger 1.
    script.Press(1, {100, 0}).Move(0, {0, 10});
    EXPECT_EQ(RunFrame(), (Seen{"0:Moved(0,10)+(0,10)", "1:Began(100,0)+(0,0)"}));
    script.Cancel(0, {0, 10}).Move(1, {90, 0});
    EXPECT_EQ(RunFrame(), (Seen{"0:Canceled(0,10)+(0,0)", "1:Moved(90,0)+(-10,0)"}));
    EXPECT_EQ(RunFrame(), (Seen{"1:Stationary(90,0)+(0,0)"}));
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts) {
    input.SetMultiTouchEnabled(false);
    script.Press(0, {0, 0}).Press(1, {50, 50});
    EXPECT_EQ(RunFrame(), (Seen{"0:Began(0,0)+(0,0)"}));
    // Finger 1 went down while finger 0 held the screen, so its move and release are ignored too.
    script.Move(1, {60, 60}).Release(1, {60, 60});
    EXPECT_EQ(RunFrame(), (Seen{"0:Stationary(0,0)+(0,0)"}));
    script.Release(0, {0, 0});
    RunFrame();
    // With finger 0 lifted and its Ended frame over, a new press of finger 1 counts as the single
    // touch.
    script.Press(1, {7, 7});
    EXPECT_EQ(RunFrame(), (Seen{"1:Began(7,7)+(0,0)"}));
}

TEST_F(InputTest, TheMouseQueriesFollowThePrimaryPointer) {
    struct Frame {
        bool down, held, up;
    };
    std::vector<Frame> frames;
    auto record = [&] {
        loop.Frame();
        frames.push_back({input.GetMouseButtonDown(0), input.GetMouseButton(0), input.GetMouseButtonUp(0)});
    };
    script.Move(0, {5, 6});
    record();
    EXPECT_EQ(input.MousePosition(), Vec2(5, 6)) << "a hovering mouse moves the pointer";
    script.Press(0, {10, 10});
    record();
    script.Move(0, {12, 10});
    record();
    EXPECT_EQ(input.MousePosition(), Vec2(12, 10));
    script.Release(0, {12, 10});
    record();
    record();
    // One row per recorded frame: hover, press, drag, release, idle. Held is already true in the
    // frame of the press and already false in that of the release. The loop below runs over the
    // recorded frames, so another record() needs another row here.
    const bool expected[][3] = {{false, false, false},
                                {true, true, false},
                                {false, true, false},
                                {false, false, true},
                                {false, false, false}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].down, expected[i][0]) << "frame " << i;
        EXPECT_EQ(frames[i].held, expected[i][1]) << "frame " << i;
        EXPECT_EQ(frames[i].up, expected[i][2]) << "frame " << i;
    }
    EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(InputTest, KeysAreDownHeldAndUpInTheirFramesAndATapSpansTwoFrames) {
    script.KeyDown(KeyCode::Escape);
    loop.Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    loop.Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    script.KeyUp(KeyCode::Escape);
    loop.Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));

    // A tap is a key down and up at once; the up is held back one frame, as with touches.
    script.Tap(KeyCode::F8);
    loop.Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F8));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::F8));
    loop.Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::F8));
    // Escape went up two frames ago, and an up lasts for its own frame.
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TheAccelerationKeepsItsLastReportedValue) {
    script.Tilt({0.5f, -1, 0});
    loop.Frame();
    // No tilt is scripted for this second frame, so the value has to survive from the first.
    loop.Frame();
    EXPECT_EQ(input.Acceleration(), Vec3(0.5f, -1, 0));
}

TEST_F(InputTest, TheWheelsTurnsOfAFrameAddUpAndLastThatFrameOnly) {
    // The turns before and after the press add up to (0,3), and the press still begins in the same
    // frame.
    script.Scroll({0, 1}).Press(0, {10, 10}).Scroll({0, 2});
    loop.Frame();
    EXPECT_EQ(input.MouseScrollDelta(), Vec2(0, 3));
    EXPECT_EQ(input.TouchCount(), 1) << "a scroll never holds a pointer back";
    loop.Frame();
    EXPECT_EQ(input.MouseScrollDelta(), Vec2(0, 0));
}

}  // namespace
}  // namespace landrix
