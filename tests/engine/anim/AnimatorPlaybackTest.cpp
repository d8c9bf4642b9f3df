/*
 * Drives an AnimatorPlayback directly, without a game object or frame loop: a test sets parameters
 * or calls Play, hands seconds to Update and reads the state back. The fixture gives each of its
 * tests a new panel controller and records raised events as "function:string". A parameter write
 * shows in the state at the next Update, and Update(0.0f) is enough for that because it evaluates
 * transitions without moving time. A parameterized suite checks number conditions on small
 * controllers of its own, and the last test covers what is thrown while a controller is being
 * built.
 */
#include "engine/anim/AnimatorPlayback.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace landrix {
namespace {

// A panel-like controller: "idle" -> (play_show) -> "show" (0.5 s, an event at 0.25) -> at its
// end, over 0.1 s -> "shown"; with use_instance set, play_show goes straight to "shown".
std::shared_ptr<AnimatorController> PanelController() {
    auto controller = std::make_shared<AnimatorController>("Panel");
    controller->AddParameter("play_show", AnimatorParameterType::Trigger)
        .AddParameter("use_instance", AnimatorParameterType::Bool)
        .AddParameter("align", AnimatorParameterType::Int)
        .AddParameter("speed", AnimatorParameterType::Float, 1.0f);
    controller->AddState("idle", 0.0f);
    controller->AddState("show", 0.5f).AddEvent(AnimationEvent{0.25f, "Mid", "half", 0.5f, 1});
    controller->AddState("shown", 1.0f, true);
    // The two transitions out of "idle" share the trigger but ask for opposite values of
    // use_instance, so at most one can be taken and their order does not decide the outcome.
    controller->AddTransition("idle", "shown").If("play_show").If("use_instance");
    controller->AddTransition("idle", "show").If("play_show").IfNot("use_instance");
    // The exit time is a fraction of the state's length, not seconds: 1.0 means 0.5 s into "show".
    // The blend that starts there is in seconds, so "shown" takes over at 0.6 s.
    controller->AddTransition("show", "shown").SetExitTime(1.0f).SetDuration(0.1f);
    return controller;
}

class AnimatorPlaybackTest : public ::testing::Test {
protected:
    AnimatorPlayback animator;
    std::vector<std::string> events;
    // Declared after the animator and the vector because members are destroyed in reverse order:
    // the subscription goes before the two things it refers to.
    Subscription listening = animator.AnimationEvents().Subscribe(
        [this](const AnimationEvent& e) { events.push_back(e.FunctionName + ":" + e.StringParameter); });

    void SetUp() override { animator.SetController(PanelController()); }
    bool In(const char* name) const { return animator.GetCurrentAnimatorStateInfo(0).IsName(name); }
};

TEST_F(AnimatorPlaybackTest, ATriggerTransitionChangesStateAtTheNextUpdateAndIsConsumed) {
    EXPECT_TRUE(In("idle"));
    animator.SetTrigger("play_show");
    EXPECT_TRUE(In("idle"));
    // No time passes here, so the move to "show" comes from the trigger alone and the new state
    // stands at its start.
    animator.Update(0.0f);
    EXPECT_TRUE(In("show"));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.show"));
    EXPECT_FALSE(animator.GetBool("use_instance"));

    // Back in "idle" with use_instance still false, a trigger that was still set would lead to
    // "show" again in the next Update.
    animator.Play("idle");
    animator.Update(0.0f);
    EXPECT_TRUE(In("idle")) << "the trigger was used up by the first transition";

    animator.SetBool("use_instance", true);
    // The same controller object is handed back, so the parameter keeps its value. The call to
    // PanelController below builds a different object with the same contents, and that does reset
    // the parameters.
    animator.SetController(animator.Controller());
    EXPECT_TRUE(animator.GetBool("use_instance"))
        << "setting the playing controller again starts nothing over";
    animator.SetController(PanelController());
    EXPECT_FALSE(animator.GetBool("use_instance"));
}

TEST_F(AnimatorPlaybackTest, ABoolChoosesTheInstantPathWithinAZeroTimeUpdate) {
    animator.SetBool("use_instance", true);
    // Parameters can be addressed by hash as well as by name; this must reach the same trigger
    // that the other tests set by its string.
    animator.SetTrigger(AnimatorPlayback::StringToHash("play_show"));
    animator.Update(0.0f);
    EXPECT_TRUE(In("shown"));
}

TEST_F(AnimatorPlaybackTest, DuringATransitionTheCurrentStateIsTheOneBeingLeft) {
    animator.SetTrigger("play_show");
    animator.Update(0.0f);
    // The step ends exactly at the exit time of "show", which starts the 0.1 s blend. From here
    // the next state is "shown", while the current one stays "show" until the two steps of 0.05 s
    // have used up the blend.
    animator.Update(0.5f);
    EXPECT_TRUE(In("show"));
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("shown"));
    animator.Update(0.05f);
    EXPECT_TRUE(In("show"));
    animator.Update(0.05f);
    EXPECT_TRUE(In("shown"));
    EXPECT_FALSE(animator.IsInTransition(0));
    // The target state plays during the blend as well. "shown" is 1 s long and has run for the 0.1
    // s of the blend, so it does not begin at 0 when it becomes current.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.1f, 1e-6f);
}

TEST_F(AnimatorPlaybackTest, EventsFireOnceWhenThePlayheadPassesTheirTime) {
    animator.Play("show");
    animator.Update(0.2f);
    EXPECT_TRUE(events.empty());
    // The playhead moves from 0.2 to 0.25, the event's own time. The following step runs from 0.25
    // to 0.45 and must not raise it again, so an event counts at the end of a step but not at its
    // beginning.
    animator.Update(0.05f);
    EXPECT_EQ(events, std::vector<std::string>{"Mid:half"}) << "an event exactly at the playhead fires";
    animator.Update(0.2f);
    EXPECT_EQ(events.size(), 1u);

    // A looping state raises its events in every loop, also several in one long update.
    auto looping = std::make_shared<AnimatorController>("Loop");
    looping->AddState("spin", 1.0f, true).AddEvent(AnimationEvent{0.0f, "Start", "", 0, 0});
    animator.SetController(looping);
    animator.Update(0.0f);
    EXPECT_EQ(events.size(), 2u) << "an event at time 0 fires as the state is entered";
    // The playhead runs from 0 to 2.5 loops and passes the loop starts at 1.0 and 2.0. That gives
    // two more events on top of the two already recorded.
    animator.Update(2.5f);
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimatorPlaybackTest, SpeedScalesPlayingAndAHandlerMayChangeWhatPlays) {
    animator.SetSpeed(2.0f);
    animator.Play("show");
    // At speed 2 the 0.125 s update moves the playhead 0.25 s, right onto the event. This handler
    // calls Play while that Update is still running; the fixture's own handler must still record
    // the event, and "idle" must be the state afterwards.
    auto jump =
        animator.AnimationEvents().Subscribe([this](const AnimationEvent&) { animator.Play("idle"); });
    animator.Update(0.125f);
    EXPECT_EQ(events, std::vector<std::string>{"Mid:half"});
    EXPECT_TRUE(In("idle"));
}

// One comparison of a value with a threshold. The value is a whole number so that the same case
// can be run on an Int and on a Float parameter.
struct ConditionCase {
    AnimatorConditionMode mode;
    float threshold;
    int value;
    bool taken;
};

class AnimatorConditionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorConditionTest, NumberConditionsCompareIntsAndFloatsWithTheirThreshold) {
    const auto& c = GetParam();
    for (auto type : {AnimatorParameterType::Int, AnimatorParameterType::Float}) {
        auto controller = std::make_shared<AnimatorController>("Numbers");
        controller->AddParameter("n", type);
        controller->AddState("a", 1.0f);
        controller->AddState("b", 1.0f);
        // No exit time is set, so the condition alone decides, and Update(0.0f) is enough to take
        // the transition.
        controller->AddTransition("a", "b").When(c.mode, "n", c.threshold);
        AnimatorPlayback animator;
        animator.SetController(controller);
        if (type == AnimatorParameterType::Int) {
            animator.SetInteger("n", c.value);
        } else {
            animator.SetFloat("n", static_cast<float>(c.value));
        }
        animator.Update(0.0f);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("b"), c.taken)
            << (type == AnimatorParameterType::Int ? "int" : "float");
    }
}

// Greater and Less are each tried with a value equal to the threshold, which must not pass: both
// comparisons are strict.
INSTANTIATE_TEST_SUITE_P(Modes, AnimatorConditionTest,
                         ::testing::Values(ConditionCase{AnimatorConditionMode::Greater, 2, 3, true},
                                           ConditionCase{AnimatorConditionMode::Greater, 2, 2, false},
                                           ConditionCase{AnimatorConditionMode::Less, 2, 1, true},
                                           ConditionCase{AnimatorConditionMode::Less, 2, 2, false},
                                           ConditionCase{AnimatorConditionMode::Equals, 2, 2, true},
                                           ConditionCase{AnimatorConditionMode::Equals, 2, 1, false},
                                           ConditionCase{AnimatorConditionMode::NotEqual, 2, 1, true},
                                           ConditionCase{AnimatorConditionMode::NotEqual, 2, 2, false}));

TEST_F(AnimatorPlaybackTest, UnknownNamesAreWarnedAboutAndChangeNothing) {
    // Each of the next three calls must log one warning: an undeclared parameter, a float written
    // to an Int parameter, and a state that does not exist. The count of 3 also shows that the
    // GetInteger call before it logs nothing.
    LogCapture log;
    animator.SetBool("missing", true);
    animator.SetFloat("align", 2.0f);
    animator.Play("nowhere");
    EXPECT_EQ(animator.GetInteger("align"), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
    EXPECT_TRUE(In("idle"));
    EXPECT_FALSE(animator.HasState(0, AnimatorPlayback::StringToHash("nowhere")));
    EXPECT_TRUE(animator.HasState(0, AnimatorPlayback::StringToHash("shown")));
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.0f) << "parameters start at their defaults";

    // With no controller set, setting a trigger and updating must be harmless and leave a warning
    // in the log.
    AnimatorPlayback empty;
    empty.SetTrigger("play_show");
    empty.Update(1.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "not playing an AnimatorController"));
}

TEST(AnimatorControllerTest, TransitionsAndConditionsMustNameWhatExists) {
    AnimatorController controller("Strict");
    controller.AddState("a", 1.0f);
    // State "b" was never added. Names are checked when the transition is declared, so states and
    // parameters have to be added before whatever refers to them.
    EXPECT_THROW(controller.AddTransition("a", "b"), std::logic_error);
    EXPECT_THROW(controller.AddAnyStateTransition("a").If("nothing"), std::logic_error);
    EXPECT_NE(AnimatorHash("play_show"), AnimatorHash("play_hide"));
    // The number is larger than a 32-bit int can hold, so the cast wraps it to -2128831035. Hashes
    // are compared as signed ints here.
    EXPECT_EQ(AnimatorHash(""), static_cast<int>(2166136261u));
}

}  // namespace
}  // namespace landrix
