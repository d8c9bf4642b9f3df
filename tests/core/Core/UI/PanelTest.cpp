/*
 * Drives a Panel through showing, hiding and terminating in a headless scene, and checks the order
 * of the states it publishes, how many frames a pass takes and when set-up and clean-up code runs.
 * A panel made without animators finishes a pass inside the call, so those tests assert straight
 * after it. With animators the loop must be stepped, and FramesUntil returns how many frames that
 * took. Record has to come just before the action under test, because the expected lists start
 * from that moment. The fixture's back-key stack and log capture expose the side effects.
 */
#include "core/Core/UI/Panel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/async/Waits.h"
#include "engine/ui/Button.h"

namespace landrix {
namespace {

using S = PanelState;
using testing::PanelFixture;

// A panel that counts its initialize and de-initialize calls.
class CountingPanel : public Panel {
public:
    int initialized = 0;
    int deInitialized = 0;
    using Panel::IsInited;

protected:
    // The base runs first, so the count rises only when the base initialization returned without
    // throwing.
    void Initialize() override {
        Panel::Initialize();
        ++initialized;
    }
    void DeInitialize() override {
        Panel::DeInitialize();
        ++deInitialized;
    }
};

class PanelTest : public PanelFixture {};

TEST_F(PanelTest, WithoutAnimatorsShowAndHideCompleteWithinTheCall) {
    auto& panel = MakePanel<CountingPanel>("Plain");
    // Starting inactive makes the later ActiveSelf check prove that the show itself switched the
    // object on.
    panel.GetGameObject().SetActive(false);
    Record(panel);
    auto show = panel.ShowAsync();
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf()) << "showing activates the object";
    EXPECT_EQ(panel.initialized, 1);
    auto hide = panel.HideAsync();
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(Recorded(), (std::vector<S>{S::Showing, S::Show, S::Hiding, S::Hide}));
    EXPECT_EQ(panel.deInitialized, 1);
    EXPECT_TRUE(panel.GetGameObject().ActiveSelf()) << "a panel without a loader stays active";

    // The panel is already at Hide, so this call must complete at once and leave the four recorded
    // states as they were.
    auto again = panel.HideAsync();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(Recorded().size(), 4u) << "hiding a hidden panel publishes nothing";
}

TEST_F(PanelTest, TransitionsWithAnAnimatorTakeTheirFramesAndAHideDuringShowingPublishesShowFirst) {
    auto& panel = MakePanel<CountingPanel>("Animated", 1, 0.5f);
    Record(panel);
    auto show = panel.ShowAsync();
    EXPECT_FALSE(show.IsCompleted());
    // Five frames are well short of the roughly 30 that the half-second animation needs, so the
    // hide below interrupts a running show.
    loop.Frames(5);
    EXPECT_EQ(panel.State().Value(), S::Showing);
    auto hide = panel.HideAsync();
    // The interrupted show is closed off with Show inside the HideAsync call, while Hiding follows
    // only on the next frame. Listeners therefore never see Showing followed directly by Hiding.
    EXPECT_EQ(Recorded(), (std::vector<S>{S::Showing, S::Show}));
    loop.Frame();
    EXPECT_EQ(Recorded(), (std::vector<S>{S::Showing, S::Show, S::Hiding}));
    // The count starts after the frame that published Hiding: 0.5 s at 60 frames a second gives
    // 30, with two frames of tolerance.
    const int frames = FramesUntil([&] { return hide.IsCompleted(); });
    EXPECT_NEAR(frames, 30, 2) << "half a second at 60 frames a second";
    EXPECT_EQ(Recorded(), (std::vector<S>{S::Showing, S::Show, S::Hiding, S::Hide}));
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(panel.deInitialized, 1);
}

TEST_F(PanelTest, ASecondHideWaitsForTheFirstAndFinishesBeforeItsDeInitialize) {
    auto& panel = MakePanel<CountingPanel>("Twice", 1, 0.25f);
    panel.ShowAsync().Forget();
    FramesUntil([&] { return panel.State().Value() == S::Show; });
    auto first = panel.HideAsync();
    EXPECT_EQ(panel.State().Value(), S::Hiding);
    // Minus one means the second hide has not ended yet, which keeps that case apart from the 0
    // expected below.
    int deInitializedWhenSecondEnded = -1;
    // The coroutine takes references as parameters rather than captures. Captures live in the
    // lambda object, a temporary that is gone by the time the coroutine resumes after its first
    // wait.
    [](Panel& p, int& seen, CountingPanel& counting) -> Task<> {
        co_await p.HideAsync();
        seen = counting.deInitialized;
    }(panel, deInitializedWhenSecondEnded, panel)
                                                         .Forget();
    FramesUntil([&] { return first.IsCompleted(); });
    // Zero shows that the second caller resumed before DeInitialize ran. By the time the first
    // hide completes, the count has reached 1.
    EXPECT_EQ(deInitializedWhenSecondEnded, 0);
    EXPECT_EQ(panel.deInitialized, 1);
}

TEST_F(PanelTest, ShowingFromAnyStateButHideIsRefusedAndChangesNothing) {
    auto& panel = MakePanel("Busy", 1);
    panel.ShowAsync().Forget();
    // The refusal arrives as a faulted task, not as an exception from the call, so the error
    // appears only when GetResult is asked for it.
    auto second = panel.ShowAsync();
    ASSERT_TRUE(second.IsFaulted());
    try {
        second.GetResult();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't show Panel Busy from state Showing");
    }
    EXPECT_EQ(panel.State().Value(), S::Showing);
}

TEST_F(PanelTest, InitializersRunOnceAtTheNextShowAndCannotBeAddedWhileInitialized) {
    auto& panel = MakePanel<CountingPanel>("Init");
    int runs = 0;
    // The initializer never suspends and the panel has no animators, so each show and hide below
    // is over when its call returns.
    panel.AddInitializer([&]() -> Task<> {
        ++runs;
        co_return;
    });
    panel.ShowAsync().Forget();
    // The panel is shown and initialized at this point, and here the refusal is thrown by the call
    // itself.
    EXPECT_THROW(panel.AddInitializer([]() -> Task<> { co_return; }), std::logic_error);
    panel.HideAsync().Forget();
    panel.ShowAsync().Forget();
    // Two shows and a single run: the registration was used up by the first show and is not
    // repeated.
    EXPECT_EQ(runs, 1);
}

TEST_F(PanelTest, AFailingInitializerEndsTheShowWithItsErrorAndTheStateBackAtHide) {
    auto& panel = MakePanel<CountingPanel>("Broken");
    // Without a co_await or co_return this lambda is an ordinary function, so it throws while
    // being called instead of returning a faulted task. The show must turn that into its own fault
    // as well.
    panel.AddInitializer([]() -> Task<> { throw std::runtime_error("no data"); });
    Record(panel);
    auto show = panel.ShowAsync();
    EXPECT_TRUE(show.IsFaulted());
    // A failed show goes from Showing straight to Hide, with neither Show nor Hiding in between.
    EXPECT_EQ(Recorded(), (std::vector<S>{S::Showing, S::Hide}));
    EXPECT_FALSE(panel.IsInited());
    // The failed show leaves no back-key registration behind.
    EXPECT_EQ(navigation.Count(), 0u);
    EXPECT_TRUE(panel.ShowAsync().IsCompleted()) << "the panel can be shown again";
}

TEST_F(PanelTest, DeInitializersRunOncePerRegistration) {
    auto& panel = MakePanel("Reused");
    int runs = 0;
    for (int show = 0; show < 3; ++show) {
        panel.ShowAsync().Forget();
        // One callback is registered per show, while the panel is initialized. If old
        // registrations survived a hide, the three rounds would run 1 + 2 + 3 = 6 callbacks
        // instead of 3.
        panel.AddDeInitializer([&]() -> Task<> {
            ++runs;
            co_return;
        });
        panel.HideAsync().Forget();
    }
    EXPECT_EQ(runs, 3);
}

TEST_F(PanelTest, BackKeyModesActOnlyWhileShownAndOnlyThroughAnUsableCloseButton) {
    struct Case {
        Panel::BackButtonHandle mode;
        int closeButtons;
        bool buttonsUsable;
        bool hides;
    };
    // Ignore and Block both leave the panel shown. Hide works with no close buttons at all, but
    // once some are set they must be usable: the last case has two inactive ones and stays open.
    const std::vector<Case> cases{
        {Panel::BackButtonHandle::Ignore, 0, true, false}, {Panel::BackButtonHandle::Block, 0, true, false},
        {Panel::BackButtonHandle::Hide, 0, true, true},    {Panel::BackButtonHandle::Hide, 2, true, true},
        {Panel::BackButtonHandle::Hide, 2, false, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        auto& panel = MakePanel("Back" + std::to_string(index++));
        panel.SetHandleBackButtonClick(c.mode);
        std::vector<Ref<Button>> buttons;
        for (int b = 0; b < c.closeButtons; ++b) {
            auto& object = GameObject::Create("close", &panel.GetTransform());
            auto& button = object.AddComponent<Button>();
            // Deactivating the object is what makes its button unusable in this case.
            if (!c.buttonsUsable) object.SetActive(false);
            buttons.emplace_back(button);
        }
        panel.SetCloseButtons(buttons);
        panel.ShowAsync().Forget();
        // Ignore takes no place on the back-key stack, so the press below reaches nobody. Block
        // does register, which means it receives the key and does nothing with it.
        EXPECT_EQ(navigation.Count(), c.mode == Panel::BackButtonHandle::Ignore ? 0u : 1u);
        navigation.PressBack();
        EXPECT_EQ(panel.State().Value() == S::Hide, c.hides) << static_cast<int>(c.mode) << " " << c.closeButtons;
        // This closes the panels that the key left open, and does nothing for those already
        // hidden. The next case then starts with an empty stack.
        panel.HideAsync().Forget();
        EXPECT_EQ(navigation.Count(), 0u) << "de-initializing releases the back key";
    }
}

TEST_F(PanelTest, CloseButtonsHideOnlyWhileTheSubscriptionLives) {
    auto& panel = MakePanel("Closable", 1, 0.25f);
    auto& button = GameObject::Create("close", &panel.GetTransform()).AddComponent<Button>();
    panel.SetCloseButtons({Ref<Button>(button)});
    panel.ShowAsync().Forget();
    FramesUntil([&] { return panel.State().Value() == S::Show; });
    // The panel listens to the button only between a show and the end of its hide, so the count is
    // one here and back to zero below.
    EXPECT_EQ(button.OnClick().SubscriberCount(), 1u);
    panel.Hide();
    FramesUntil([&] { return panel.State().Value() == S::Hide; });
    EXPECT_EQ(button.OnClick().SubscriberCount(), 0u);
}

TEST_F(PanelTest, TerminatePublishesHidingAndHideAtOnceAndIsRefusedWhileHiding) {
    auto& panel = MakePanel<CountingPanel>("Term", 1, 0.25f);
    panel.ShowAsync().Forget();
    // Recording begins after the show has started, so Showing is missing from the expected list.
    Record(panel);
    panel.Terminate();
    // Both states come out inside the Terminate call, without waiting for the 0.25 s animation.
    EXPECT_EQ(Recorded(), (std::vector<S>{S::Hiding, S::Hide}));
    EXPECT_EQ(panel.deInitialized, 1);
    // Thirty frames are half a second, twice the animation's length, so a show that had survived
    // would have published Show by now.
    loop.Frames(30);
    EXPECT_EQ(panel.State().Value(), S::Hide) << "the cancelled show does not publish later";

    panel.ShowAsync().Forget();
    FramesUntil([&] { return panel.State().Value() == S::Show; });
    panel.Hide();
    // During a running hide, Terminate only logs an error, and the hide carries on.
    panel.Terminate();
    EXPECT_TRUE(log.Contains(LogType::Error, "Panel state is hiding, and you are trying to terminate it."));
    EXPECT_EQ(panel.State().Value(), S::Hiding);
}

TEST_F(PanelTest, WaitForStateCompletesAtOnceWhenTheStateHolds) {
    auto& panel = MakePanel("Wait");
    EXPECT_TRUE(panel.WaitForState(S::Hide).IsCompleted());
    // This wait is taken while the panel is still hidden, and the show below completes it within
    // its own call.
    auto shown = panel.WaitForState(S::Show);
    EXPECT_FALSE(shown.IsCompleted());
    panel.ShowAsync().Forget();
    EXPECT_TRUE(shown.IsCompleted());
}

TEST_F(PanelTest, AnimatorsStartAfterTheirDelaysAndAnInstantShowIgnoresThem) {
    auto& panel = MakePanel("Delays", 3, 0.1f);
    std::vector<PanelAnimator> entries;
    // The first animator starts at once and the other two after 0.2 s, which is 12 frames at 60 a
    // second.
    for (float delay : {0.0f, 0.2f, 0.2f}) {
        AnimationConfig show(1.0f, delay, false, false, AnimationConfig::MoveHorizontalAlign::Center,
                             AnimationConfig::MoveVerticalAlign::Center, nullptr);
        // The size is read before the new entry is added, so it serves as the index of the
        // animator being rewrapped: 0, 1, then 2.
        entries.emplace_back(panel.Animators()[entries.size()].GetAnimator(), &show, nullptr);
    }
    panel.SetAnimators(entries);
    auto stateOf = [&](int i) { return panel.Animators()[i].GetAnimator()->GetCurrentAnimatorStateInfo(0); };
    panel.ShowAsync().Forget();
    EXPECT_TRUE(stateOf(0).IsName(PanelAnimatorControllers::ShowingState));
    EXPECT_TRUE(stateOf(1).IsName(PanelAnimator::HideEndState));
    int frames = FramesUntil([&] { return !stateOf(1).IsName(PanelAnimator::HideEndState); });
    // The loop stopped on the first frame in which animator 1 had left its hidden state, so
    // animator 2 must have left it by that same frame.
    EXPECT_FALSE(stateOf(2).IsName(PanelAnimator::HideEndState)) << "both delayed animators start in one frame";
    EXPECT_NEAR(frames, 12, 1);
    FramesUntil([&] { return panel.State().Value() == S::Show; });

    panel.HideAsync().Forget();
    FramesUntil([&] { return panel.State().Value() == S::Hide; });
    panel.SetInstantShow(true);
    panel.ShowAsync().Forget();
    EXPECT_EQ(panel.State().Value(), S::Show) << "an instant show finishes within the call";
    // An instant show reaches all three animators, including the two with a delay.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(panel.Animators()[i].GetAnimator()->GetBool("use_instance"));
}

TEST_F(PanelTest, PlayShowAfterPlayHideLeavesOnlyTheShowTrigger) {
    auto& panel = MakePanel("Triggers", 1);
    const auto& entry = panel.Animators()[0];
    auto& animator = *entry.GetAnimator();
    // Triggers wait behind a gate, so the two plays only set them.
    auto controller = std::make_shared<AnimatorController>("gated");
    for (const char* trigger : {"play_show", "play_hide"}) controller->AddParameter(trigger, AnimatorParameterType::Trigger);
    for (const char* flag : {"use_instance", "use_scale", "gate"}) controller->AddParameter(flag, AnimatorParameterType::Bool);
    for (const char* number : {"horizontal_align", "vertical_align"}) controller->AddParameter(number, AnimatorParameterType::Int);
    controller->AddState("idle", 1.0f);
    controller->AddState("shown", 1.0f);
    controller->AddState("hidden", 1.0f);
    // Both transitions need their trigger and the gate, so nothing moves until the gate opens and
    // the two plays can only leave triggers set.
    controller->AddAnyStateTransition("shown").If("play_show").If("gate");
    controller->AddAnyStateTransition("hidden").If("play_hide").If("gate");
    animator.SetController(controller);
    entry.PlayHide(false);
    entry.PlayShow(false);
    animator.SetBool("gate", true);
    // The first update can take the transition to shown. The second gives a leftover play_hide its
    // chance to pull the machine on to hidden.
    animator.Update(0.0f);
    animator.Update(0.0f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("shown")) << "the hide trigger was reset";
}

TEST_F(PanelTest, APassThatNeverReachesItsEndStateEndsAfterTheTimeoutAlsoWithTheClockStopped) {
    auto& panel = MakePanel("Stuck", 1, 0.5f);
    // This controller has no states, so the end state the pass waits for can never be reached.
    panel.Animators()[0].GetAnimator()->SetController(std::make_shared<AnimatorController>("empty"));
    const float scale = Time::TimeScale();
    // With game time stopped, only a timeout measured in real time can end the pass.
    Time::SetTimeScale(0.0f);
    panel.ShowAsync().Forget();
    const int frames = FramesUntil([&] { return panel.State().Value() == S::Show; }, 1000);
    // The time scale is global, so it is put back before the checks to keep it from leaking into
    // other tests.
    Time::SetTimeScale(scale);
    EXPECT_NEAR(frames, 120, 2) << "two seconds of real time";
    EXPECT_TRUE(log.Contains(LogType::Warning, "Panel Stuck did not reach Show"));
}

TEST_F(PanelTest, ADestroyedPanelsPassStillPublishesAndTouchesNothing) {
    auto& panel = MakePanel<CountingPanel>("Doomed", 1, 0.5f);
    Record(panel);
    panel.ShowAsync().Forget();
    loop.Frames(3);
    Object::Destroy(&panel.GetGameObject());
    loop.Frames(3);
    // Show is still published after the object is gone, and no hide follows. The check reads the
    // fixture's own list and does not touch the destroyed panel.
    EXPECT_EQ(Recorded(), (std::vector<S>{S::Showing, S::Show}));
}

}  // namespace
}  // namespace landrix
