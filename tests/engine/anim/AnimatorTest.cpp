/*
 * Checks the Animator component as the frame loop drives it, where the tests never call an Update
 * themselves. The loop advances the clock by 0.125 s per frame, and the component must turn that
 * into playback according to its update mode, speed and enabled flag. The fixture builds a door
 * that goes from "closed" through a 1 s "opening" to "open" and records the clock time of each
 * event. Since 0.125 is exact in binary, the times can be compared for equality.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.125};
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    // Members are initialised in the order they are declared, so the loop and the scene exist
    // before the game object is created.
    Animator& animator = GameObject::Create("Door").AddComponent<Animator>();
    std::vector<float> eventTimes;
    Subscription listening = animator.AnimationEvents().Subscribe(
        [this](const AnimationEvent&) { eventTimes.push_back(static_cast<float>(Time::TimeSinceStart())); });

    void SetUp() override {
        auto controller = std::make_shared<AnimatorController>("Door");
        controller->AddParameter("open", AnimatorParameterType::Trigger);
        controller->AddState("closed", 0.0f);
        controller->AddState("opening", 1.0f).AddEvent(AnimationEvent{0.5f, "Creak", "", 0, 0});
        controller->AddState("open", 0.0f);
        // "open" names both a trigger and a state. If looks among the parameters and AddTransition
        // among the states, so the two do not clash.
        controller->AddTransition("closed", "opening").If("open");
        controller->AddTransition("opening", "open").SetExitTime(1.0f);
        animator.SetController(controller);
    }
    bool In(const char* state) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(state); }
};

TEST_F(AnimatorTest, ATriggerChangesStateInTheNextFrameAndTheEventFiresOnceAtItsTime) {
    loop.Frames(2);
    EXPECT_TRUE(In("closed"));
    animator.SetTrigger("open");
    loop.Frame();
    EXPECT_TRUE(In("opening"));
    // The frame that takes the trigger ends at 0.375 s with "opening" still at 0. Four more frames
    // bring it to 0.5, hence the event at 0.875 s.
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
    loop.Frames(4);
    EXPECT_EQ(eventTimes, std::vector<float>{0.875f}) << "0.5 s into the state that began at 0.375 s";
    // Seven of the eight frames of "opening" have now passed, 0.875 of its length, so the exit
    // time is reached by the next frame and not before.
    loop.Frames(3);
    EXPECT_TRUE(In("opening"));
    loop.Frame();
    EXPECT_TRUE(In("open"));
    loop.Frames(8);
    EXPECT_EQ(eventTimes.size(), 1u);
}

TEST_F(AnimatorTest, UpdateModeChoosesTheClockAndADisabledAnimatorHolds) {
    animator.Play("opening");
    Time::SetTimeScale(0.0f);
    loop.Frames(2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    loop.Frames(2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
    animator.SetEnabled(false);
    loop.Frames(2);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.25f);
    animator.SetSpeed(2.0f);
    animator.SetEnabled(true);
    // One frame at double speed adds 2 * 0.125 to the 0.25 held while disabled; the two disabled
    // frames are not caught up.
    loop.Frame();
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);
}

}  // namespace
}  // namespace landrix
