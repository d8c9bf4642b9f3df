/*
 * Tests turning a callback-style animation event into a task that can be awaited. The tool
 * receives a function that subscribes a callback and returns its handle, plus a cancellation
 * token. The task ends when the event fires or the token is cancelled, with the same successful
 * status, and in both cases the subscription must be gone. Wait supplies a plain event as the
 * source; the last test uses a real animator.
 */
#include "core/Utilities/Engine/AnimationEventsTools.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorPlayback.h"
#include "engine/reactive/Event.h"

namespace landrix {
namespace {

class AnimationEventsToolsTest : public ::testing::Test {
protected:
    Event<> animationEvent;
    CancellationTokenSource cts;
    int subscribeCalls = 0;

    Task<> Wait() {
        return AnimationEventsTools::WaitAnimationEventCallbackAsync(
            [this](std::function<void()> callback) {
                // Counting the calls lets a test tell "never subscribed" from "subscribed and
                // removed again", since the subscriber count is zero in both cases.
                ++subscribeCalls;
                return animationEvent.Subscribe(std::move(callback));
            },
            cts.Token());
    }
};

TEST_F(AnimationEventsToolsTest, TheTaskCompletesWhenTheEventFiresAndTheCallbackIsRemoved) {
    auto task = Wait();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(animationEvent.SubscriberCount(), 1u);
    animationEvent.Invoke();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(animationEvent.SubscriberCount(), 0u);
    // Neither a second event nor a late cancellation may disturb a task that has already finished.
    animationEvent.Invoke();
    cts.Cancel();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST_F(AnimationEventsToolsTest, CancellingRemovesTheCallbackAndCompletesSuccessfully) {
    auto task = Wait();
    cts.Cancel();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded) << "the cancellation is swallowed";
    EXPECT_EQ(animationEvent.SubscriberCount(), 0u);
}

TEST_F(AnimationEventsToolsTest, AnAlreadyCancelledTokenCompletesWithoutSubscribing) {
    cts.Cancel();
    auto task = Wait();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(subscribeCalls, 0);
}

TEST_F(AnimationEventsToolsTest, AnEventRaisedWhileSubscribingStillLeavesNothingSubscribed) {
    auto task = AnimationEventsTools::WaitAnimationEventCallbackAsync(
        [this](std::function<void()> callback) {
            auto handle = animationEvent.Subscribe(callback);
            // The event fires before the handle has been returned, so there is nothing to dispose
            // of yet when the callback runs. The handle must still be released once it arrives.
            animationEvent.Invoke();
            return handle;
        },
        cts.Token());
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(animationEvent.SubscriberCount(), 0u);
}

TEST_F(AnimationEventsToolsTest, AnAnimatorsEventEndsTheWaitWhenThePlayheadPassesIt) {
    auto controller = std::make_shared<AnimatorController>("Chest");
    // The event sits at 0.5 in a state of length 1.0. The first update reaches 0.4 and the second
    // 0.6, so the playhead passes it during the second.
    controller->AddState("Open", 1.0f).AddEvent(AnimationEvent{0.5f, "OnOpened", "", 0.0f, 0});
    AnimatorPlayback animator;
    animator.SetController(controller);
    auto task = AnimationEventsTools::WaitAnimationEventCallbackAsync(
        [&](std::function<void()> callback) {
            // Animator events carry an argument while the tool's callback takes none, so this
            // wrapper drops it.
            return animator.AnimationEvents().Subscribe([callback](const AnimationEvent&) { callback(); });
        },
        cts.Token());
    animator.Update(0.4f);
    EXPECT_FALSE(task.IsCompleted());
    animator.Update(0.2f);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(animator.AnimationEvents().SubscriberCount(), 0u);
}

}  // namespace
}  // namespace landrix
