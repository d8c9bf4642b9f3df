/*
 * Checks that a full-screen spinner is shared by counted holds: the first one loads and shows it,
 * later ones join it, and the last release hides and unloads it. The fixture registers a spinner
 * template with a deliberately slow fade-out, binds the spinner service, starts everything and
 * keeps the loader at hand. Tests then take holds, release them and compare the hold counter, the
 * number of template loads and the loader's state. The slow fade-out opens a window in which a new
 * hold can meet a hide that is still running.
 */
#include "core/Core/UI/SystemView/FullscreenSpinner.h"

#include <gtest/gtest.h>

#include <optional>

#include "SystemScreensFixture.h"

namespace landrix {
namespace {

// The panel protocol, but the fade-out plays even on an instant hide: a spinner whose hide
// takes frames.
std::shared_ptr<const AnimatorController> SlowToHide(float seconds) {
    auto controller = std::make_shared<AnimatorController>("SlowToHide");
    for (const char* trigger : {"play_show", "play_hide"}) controller->AddParameter(trigger, AnimatorParameterType::Trigger);
    // These flags and the alignment values are declared, but no transition below reads them, which
    // is why an instant hide takes the fade-out too.
    for (const char* flag : {"use_instance", "use_scale"}) controller->AddParameter(flag, AnimatorParameterType::Bool);
    for (const char* align : {"horizontal_align", "vertical_align"})
        controller->AddParameter(align, AnimatorParameterType::Int);
    controller->AddState(PanelAnimator::HideEndState, 0.0f);
    controller->AddState(PanelAnimator::ShowEndState, 0.0f);
    controller->AddState("fading_out", seconds);
    // Starting from any state, a show or hide trigger can take effect wherever the controller
    // currently is.
    controller->AddAnyStateTransition(PanelAnimator::ShowEndState).If("play_show");
    controller->AddAnyStateTransition("fading_out").If("play_hide");
    // An exit time of 1 leaves the fade-out only once it has played in full, so the hide lasts the
    // given number of seconds.
    controller->AddTransition("fading_out", PanelAnimator::HideEndState).SetExitTime(1.0f);
    return controller;
}

class FullscreenSpinnerTest : public testing::SystemScreensFixture {
protected:
    FullscreenSpinnerTest() {
        // AddTemplate sets its own, empty animator list before it calls this setup, so the list
        // given here is the one that stays.
        AddTemplate<Panel>(KnownGuids::SPIN, [](Panel& panel) {
            auto& animator = GameObject::Create("Fade", &panel.GetTransform()).AddComponent<Animator>();
            animator.SetController(SlowToHide(0.2f));
            panel.SetAnimators({PanelAnimator(Ref<Animator>(animator))});
        });
        // All bindings must be in place before Start, which resolves the services and begins
        // loading them.
        InstallSystemView();
        CoreExtensions::BindService<FullscreenSpinner>(container);
        Start();
        loop.Frame();
        spinner = &Get<FullscreenSpinner>();
        loader = &Get<IPanelLoaderT<Panel>>(BaseApp::SPIN_ID);
    }

    // A hold, once the spinner is up; fails the test when it does not complete in a few frames.
    SpinHold Hold() {
        // On a timeout or a fault the result is an empty hold, so GetResult is not called on a
        // task that has none to give.
        auto hold = spinner->ShowAsDisposable();
        FramesUntil([&] { return hold.IsCompleted(); }, 10);
        EXPECT_TRUE(hold.IsCompleted());
        return hold.IsCompleted() && !hold.IsFaulted() ? hold.GetResult() : SpinHold();
    }
    // Needs both the loader and its panel to be up: a panel that is still fading out is in Hiding
    // and does not count. The null check guards the moments without a panel.
    bool Up() const {
        return loader->State().Value() == PanelLoaderState::Showing && loader->Panel() &&
               loader->Panel()->State().Value() == PanelState::Show;
    }
    // 30 frames are half a second, well past the fade-out of 0.2 seconds, or 12 frames.
    void Settle() { loop.Frames(30); }

    FullscreenSpinner* spinner = nullptr;
    IPanelLoaderT<Panel>* loader = nullptr;
};

TEST_F(FullscreenSpinnerTest, NestedHoldsShareOneSpinnerThatHidesWithTheLastRelease) {
    SpinHold first = Hold();
    EXPECT_TRUE(Up());
    SpinHold second = Hold();
    EXPECT_EQ(spinner->Spin()->Counter(), 2);
    EXPECT_EQ(templateLoads[KnownGuids::SPIN], 1) << "the second holder shares the first one's spinner";
    first.Dispose();
    Settle();
    EXPECT_TRUE(Up()) << "one holder still holds it";
    second.Dispose();
    Settle();
    EXPECT_EQ(loader->State().Value(), PanelLoaderState::Unloaded);
    EXPECT_EQ(spinner->Spin()->Counter(), 0);
}

TEST_F(FullscreenSpinnerTest, HoldsEachReleaseOnceHoweverOftenTheyAreDisposedOrCopied) {
    SpinHold first = Hold();
    SpinHold copy = first;
    SpinHold second = Hold();
    // Two holds make a count of 2. These three calls all act on the same hold, so together they
    // take off just one.
    first.Dispose();
    first.Dispose();
    copy.Dispose();
    EXPECT_EQ(spinner->Spin()->Counter(), 1) << "the first hold counted down once";
    Settle();
    EXPECT_TRUE(Up());
    second = SpinHold();  // dropping the last copy releases too
    Settle();
    EXPECT_EQ(spinner->Spin()->Counter(), 0);
    EXPECT_EQ(loader->State().Value(), PanelLoaderState::Unloaded);
    SpinHold again = Hold();
    EXPECT_TRUE(Up()) << "the counter never went below zero, so a new hold shows the spinner";
}

TEST_F(FullscreenSpinnerTest, AFailedLoadGivesItsHoldBackAndTheNextHoldShowsTheSpinner) {
    // The template removes its key from this set as it throws, so only one load fails and the next
    // succeeds.
    failNextLoad.insert(KnownGuids::SPIN);
    LogCapture errors;
    auto failed = spinner->ShowAsDisposable();
    FramesUntil([&] { return failed.IsCompleted(); }, 10);
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(spinner->Spin()->Counter(), 0);
    SpinHold hold = Hold();
    EXPECT_TRUE(Up());
    EXPECT_EQ(spinner->Spin()->Counter(), 1);
}

TEST_F(FullscreenSpinnerTest, AHoldTakenWhileTheLastHideRunsWaitsForItAndShowsTheSpinnerAgain) {
    SpinHold first = Hold();
    Panel* shown = loader->Panel();
    first.Dispose();
    // Without the slow fade-out the panel could already be gone here, and the test would no longer
    // cover a hold that meets a running hide.
    ASSERT_EQ(shown->State().Value(), PanelState::Hiding) << "the hide must still be running for this case";
    auto second = spinner->ShowAsDisposable();
    EXPECT_FALSE(second.IsCompleted()) << "not on screen yet: the old spinner is on its way out";
    // The limit of 20 frames leaves room for the 12 of the fade-out plus the new load.
    FramesUntil([&] { return second.IsCompleted(); }, 20);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.IsFaulted());
    EXPECT_TRUE(Up()) << "the new holder sees the spinner";
    Settle();
    EXPECT_TRUE(Up()) << "and it stays while held";
    // The old panel is not revived: the second hold loads the template afresh.
    EXPECT_EQ(templateLoads[KnownGuids::SPIN], 2);
}

TEST_F(FullscreenSpinnerTest, TwoHoldsInOneFrameLoadTheSpinnerOnceAndBothCompleteWhenItShows) {
    // No frame runs between the two calls, so the second arrives before the test loop has advanced
    // the first.
    auto first = spinner->ShowAsDisposable();
    auto second = spinner->ShowAsDisposable();
    FramesUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 10);
    ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
    EXPECT_FALSE(first.IsFaulted() || second.IsFaulted());
    EXPECT_TRUE(Up());
    EXPECT_EQ(templateLoads[KnownGuids::SPIN], 1);
    EXPECT_EQ(spinner->Spin()->Counter(), 2);
}

}  // namespace
}  // namespace landrix
