/*
 * Exercises how a category's controller hands out audio sources, takes them back and destroys the
 * surplus, and how a single source fades, stops and follows the target of its descriptor. Tests
 * play a key from one of the two categories built in SetUp, advance a number of frames, then read
 * pool counts, clip state or engine volume. Expectations are tied to those frame counts, because
 * clips end and fades progress as frames run.
 */
#include "core/Core/App/Audio/AudioServiceSourcesController.h"

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "core/Core/App/Audio/Descriptor/SoundDescriptor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

using testing::TestCategory;

class AudioServiceSourcesControllerTest : public testing::AudioFixture {
protected:
    // Two keeps at most two sources, so playing A, B and C together exceeds it by one. Loop pairs
    // a short clip with looping, so a source that wrongly ended by itself would show it soon.
    void SetUp() override {
        Start({TestCategory{.name = "Two",
                            .sounds = {{.name = "A"}, {.name = "B"}, {.name = "C"}, {.name = "Shot", .seconds = 0.3f, .oneShot = true}},
                            .maxPool = 2},
               TestCategory{.name = "Loop", .sounds = {{.name = "L", .seconds = 0.3f}}, .loop = true}});
    }
    // Counts pooled and playing sources alike, since both are children of the controller's object.
    // The category must be one that SetUp started, because the object is looked up by name.
    int SourcesBelow(const std::string& category) const {
        return static_cast<int>(GameObject::Find("AudioServiceSourcesController(" + category + ")")
                                    ->GetTransform()
                                    .ChildCount());
    }
};

TEST_F(AudioServiceSourcesControllerTest, APoolPreparedWithNoSourcesStillMakesOne) {
    EXPECT_EQ(service.Controller("Two")->PooledCount(), 1);
    EXPECT_EQ(SourcesBelow("Two"), 1);
    auto& object = GameObject::Find("AudioServiceSourcesController(Two)")->GetTransform().GetChild(0).GetGameObject();
    EXPECT_EQ(object.Name(), "AudioServiceSource");
    EXPECT_FALSE(object.ActiveSelf()) << "a pooled source's object is inactive";
}

TEST_F(AudioServiceSourcesControllerTest, SourcesBeyondTheMaximumAreDestroyedWhenTheyComeBack) {
    auto* controller = service.Controller("Two");
    // Starting the sounds one frame apart makes them end one after another, so A comes back while
    // B and C still play.
    PlayNow("Two.A");
    Frames(1);
    PlayNow("Two.B");
    Frames(1);
    PlayNow("Two.C");
    EXPECT_EQ(controller->PlayingCount(), 3) << "taking has no limit";
    EXPECT_EQ(SourcesBelow("Two"), 3);
    Frames(3);
    EXPECT_FALSE(Live("Two.A"));
    EXPECT_TRUE(Live("Two.B"));
    EXPECT_EQ(controller->PooledCount(), 0) << "the first back found three sources and was destroyed";
    // B and C come back when no more than two sources are left, so both are kept: three made, one
    // destroyed, two pooled.
    Frames(2);
    EXPECT_EQ(controller->PlayingCount(), 0);
    EXPECT_EQ(controller->PooledCount(), 2);
    EXPECT_EQ(SourcesBelow("Two"), 2);
}

TEST_F(AudioServiceSourcesControllerTest, AOneShotEndsByItselfAndItsSourceGoesBackToThePool) {
    auto shot = PlayNow("Two.Shot");
    auto* source = shot->Source();
    // The two waits bracket the 0.3 s clip: it still plays after two frames and has ended after
    // four.
    Frames(2);
    EXPECT_EQ(source->ClipState().Value(), ClipStateKeys::Playing) << "the engine still plays the one-shot";
    Frames(2);
    EXPECT_TRUE(shot->IsDisposed());
    EXPECT_EQ(service.Controller("Two")->PooledCount(), 1);
    EXPECT_FALSE(source->GetGameObject().ActiveSelf());
}

TEST_F(AudioServiceSourcesControllerTest, ALoopingSourceEndsOnlyWhenStopped) {
    auto loop = PlayNow("Loop.L");
    Frames(20);
    EXPECT_FALSE(loop->IsDisposed());
    service.StopSound("Loop.L", 0.0f).GetResult();
    EXPECT_TRUE(loop->IsDisposed());
}

TEST_F(AudioServiceSourcesControllerTest, ALaterVolumeChangeStopsTheFadeInProgressWhereItStands) {
    PlayNow("Loop.L");
    auto* source = SourceOf("Loop.L");
    // The target volume comes first, then the duration: this fades to silence over one second.
    auto first = source->ApplyAbsoluteVolume(0.0f, 1.0f, CancellationToken::None());
    Frames(3);
    const float stood = source->Engine().Volume();
    EXPECT_GT(stood, 0.2f);
    EXPECT_LT(stood, 0.9f);
    // The second fade starts from the level the first had reached, so starting it must neither
    // jump to the first fade's target nor to its own.
    auto second = source->ApplyAbsoluteVolume(0.2f, 0.2f, CancellationToken::None());
    EXPECT_TRUE(first.IsCompleted()) << "the first fade ends without error";
    EXPECT_FLOAT_EQ(source->Engine().Volume(), stood);
    Frames(3);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(source->Engine().Volume(), 0.2f);

    // A zero or negative duration applies the volume inside the call, so the task is complete
    // before another frame runs.
    for (auto [duration, volume] : {std::pair{-1.0f, 0.6f}, std::pair{0.0f, 0.4f}}) {
        auto now = source->ApplyAbsoluteVolume(volume, duration, CancellationToken::None());
        EXPECT_TRUE(now.IsCompleted());
        EXPECT_FLOAT_EQ(source->Engine().Volume(), volume) << "duration " << duration;
    }
}

TEST_F(AudioServiceSourcesControllerTest, ACancelledFadeLeavesThePauseOrStopUnfinished) {
    PlayNow("Loop.L");
    auto* source = SourceOf("Loop.L");
    CancellationTokenSource cancel;
    // Cancelling completes the task but neither finishes nor reverts the stop, so completion alone
    // does not tell a caller that the sound is silent.
    auto stop = source->Stop(1.0f, cancel.Token());
    Frames(2);
    cancel.Cancel();
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(source->ClipState().Value(), ClipStateKeys::Stopping) << "a cancelled stop stays where it was";
    EXPECT_TRUE(source->Engine().IsPlaying());
}

TEST_F(AudioServiceSourcesControllerTest, ADescriptorWhoseTargetGoesFadesItsSoundOutOnce) {
    auto loop = PlayNow("Loop.L");
    auto& owner = GameObject::Create("Owner");
    auto& target = owner.AddComponent<AudioSource>();
    loop->SetTarget(target);
    Frames(3);
    EXPECT_FALSE(loop->IsDisposed());
    // An inactive owner counts as a lost target even though the object and its component still
    // exist.
    owner.SetActive(false);
    Frames(1);
    EXPECT_EQ(loop->Source()->ClipState().Value(), ClipStateKeys::Stopping);
    Frames(2);
    EXPECT_TRUE(loop->IsDisposed()) << "faded out over 0.2 s and stopped";

    auto again = PlayNow("Loop.L");
    again->SetTarget(target);
    // The target was set while its owner was inactive; activating the owner before the next frame
    // keeps the sound from being faded out.
    owner.SetActive(true);
    Frames(1);
    auto keep = std::make_shared<int>(1);
    // The weak pointer form follows a lifetime instead of a component: releasing keep is what
    // loses this target, while the owner stays active.
    again->SetTarget(std::weak_ptr<const void>(keep));
    Frames(3);
    EXPECT_FALSE(again->IsDisposed()) << "a new target replaces the old one";
    keep.reset();
    Frames(3);
    EXPECT_TRUE(again->IsDisposed());
}

TEST_F(AudioServiceSourcesControllerTest, ADescriptorEndsAndNotifiesOnce) {
    auto loop = PlayNow("Loop.L");
    int notified = 0;
    auto watch = loop->ObserveDestroy().Subscribe([&](const Unit&) { ++notified; });
    auto* descriptor = static_cast<SoundDescriptor*>(loop.get());
    descriptor->Dispose();
    // The repeated call must do nothing, or observers would hear of the same end twice.
    descriptor->Dispose();
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(Live("Loop.L"));
}

}  // namespace
}  // namespace landrix
