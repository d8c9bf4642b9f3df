/*
 * Checks the animator helpers that treat the hash of the name "None" as no parameter: setters do
 * nothing for it and the getter gives 0. Any other hash goes through to the animator. The fixture
 * builds a small controller in which both outcomes can be seen through parameter values, the log
 * and the current state.
 */
#include "core/Utilities/Extensions/AnimatorExtensions.h"

#include <gtest/gtest.h>

#include <memory>

namespace landrix {
namespace {

class AnimatorExtensionsTest : public ::testing::Test {
protected:
    AnimatorPlayback animator;
    const int none = AnimatorPlayback::StringToHash("None");
    const int open = AnimatorPlayback::StringToHash("Open");
    const int speed = AnimatorPlayback::StringToHash("Speed");
    const int hit = AnimatorPlayback::StringToHash("Hit");

    void SetUp() override {
        auto controller = std::make_shared<AnimatorController>("Door");
        // A real parameter called None exists with the value 5, so a helper that did reach the
        // animator would read 5 instead of 0, or overwrite it.
        controller->AddParameter("Open", AnimatorParameterType::Bool)
            .AddParameter("Speed", AnimatorParameterType::Float, 1.0f)
            .AddParameter("Hit", AnimatorParameterType::Trigger)
            .AddParameter("None", AnimatorParameterType::Float, 5.0f);
        controller->AddState("Closed", 1.0f);
        controller->AddState("Shaking", 1.0f);
        // Reachable from any state, so the current state tells whether the Hit trigger arrived.
        controller->AddAnyStateTransition("Shaking").If("Hit");
        animator.SetController(controller);
    }
};

TEST_F(AnimatorExtensionsTest, TheHashOfNoneNeverReachesTheAnimator) {
    EXPECT_EQ(AnimatorExtensions::NoneValueHashParameter, none);
    EXPECT_TRUE(AnimatorExtensions::TryFoundNoneHashParameter(none));
    EXPECT_FALSE(AnimatorExtensions::TryFoundNoneHashParameter(open));

    LogCapture log;
    AnimatorExtensions::SetBoolWithValidateNone(animator, none, true);
    AnimatorExtensions::SetTriggerWithValidateNone(animator, none);
    AnimatorExtensions::SetFloatWithValidateNone(animator, none, 3.0f);
    EXPECT_EQ(AnimatorExtensions::GetFloatWithValidateNone(animator, none), 0.0f);
    EXPECT_TRUE(log.Entries().empty()) << "the animator was not asked about an unknown bool or trigger";
    // Read directly, the parameter still has its default 5, so the helper's write of 3 was
    // dropped.
    EXPECT_EQ(animator.GetFloat(none), 5.0f);
    animator.Update(0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

TEST_F(AnimatorExtensionsTest, OtherHashesArePassedOn) {
    AnimatorExtensions::SetBoolWithValidateNone(animator, open, true);
    AnimatorExtensions::SetFloatWithValidateNone(animator, speed, 2.5f);
    AnimatorExtensions::SetTriggerWithValidateNone(animator, hit);
    EXPECT_TRUE(animator.GetBool(open));
    EXPECT_EQ(AnimatorExtensions::GetFloatWithValidateNone(animator, speed), 2.5f);
    // A step of zero time is enough for the animator to take the triggered transition.
    animator.Update(0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Shaking"));
}

}  // namespace
}  // namespace landrix
