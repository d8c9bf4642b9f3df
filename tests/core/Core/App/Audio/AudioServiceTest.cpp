/*
 * Checks the audio service as its callers see it: playing, restarting, stopping, pausing and
 * setting the volume of sounds by a key made of category and name, along with muting by profile
 * state and stopping on focus loss. Requests that fade stay pending over several frames, and a
 * newer request for the same key overrides an older one still under way. Tests therefore build a
 * configuration, issue requests, advance frames, and compare the task results with the live
 * descriptors and clip states. A null play result means that the call did not end up with a
 * playing sound.
 */
#include "core/Core/App/Audio/AudioService.h"

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "core/Core/App/Audio/Built-inCategories/CommonSounds.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"

namespace landrix {
namespace {

using testing::TestCategory;
using testing::TestSound;

class AudioServiceTest : public testing::AudioFixture {
protected:
    // Effects fade in over 0.3 s and out over 0.5 s; Music loops; Single stops its others first.
    void StartStandard() {
        // The 2 s clips in Effects outlast its fades, so a sound that disappears early was stopped
        // or superseded rather than finished. Loops and Stops both loop and differ in
        // stopOnFocusLost, which Stops leaves at its default; the focus test relies on that
        // contrast.
        Start({TestCategory{.name = "Effects",
                            .sounds = {{.name = "A", .seconds = 2.0f}, {.name = "B", .seconds = 2.0f}, {.name = "C", .seconds = 2.0f}},
                            .fadeIn = 0.3f,
                            .fadeOut = 0.5f},
               TestCategory{.name = "Quick",
                            .sounds = {{.name = "A"}, {.name = "B"}, {.name = "C"}, {.name = "Shot", .seconds = 0.3f, .oneShot = true}}},
               TestCategory{.name = "Music", .sounds = {{.name = "Theme", .seconds = 2.0f}}, .type = "Music", .loop = true,
                            .stopOnFocusLost = false},
               TestCategory{.name = "Single",
                            .sounds = {{.name = "X"}, {.name = "Y"}},
                            .singleMode = true,
                            .fadeOut = 0.4f},
               TestCategory{.name = "Loops",
                            .sounds = {{.name = "Keep", .seconds = 1.0f}},
                            .loop = true,
                            .stopOnFocusLost = false},
               TestCategory{.name = "Stops", .sounds = {{.name = "Go", .seconds = 1.0f}}, .loop = true}});
    }
};

TEST_F(AudioServiceTest, NoCategoriesMakeNoObjectsAndNoSubscriptions) {
    // An empty category list is a valid configuration: the service still becomes ready, takes a
    // change of the music state without effect, and answers a play request with null.
    StartWith({{"_categories", nlohmann::json::array()}});
    EXPECT_EQ(service.State(), ServiceState::Ready);
    EXPECT_EQ(GameObject::Find("AudioService"), nullptr);
    profile.Music.SetValue(AudioState::Muted);
    EXPECT_EQ(Play("Effects.A").GetResult(), nullptr);
}

TEST_F(AudioServiceTest, ItBuildsOneControllerObjectPerCategoryBelowItsRoot) {
    StartStandard();
    auto* root = GameObject::Find("AudioService");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(GameObject::Find("AudioServiceSourcesController(Effects)"), nullptr);
    // The configuration asks for no particular pool size, yet one source is ready before anything
    // is played.
    EXPECT_EQ(service.Controller("Single")->PooledCount(), 1) << "at least one source is made per category";
}

TEST_F(AudioServiceTest, AKeyWithoutASoundOrClipIsAnErrorAndLeavesTheKeyFree) {
    Start({TestCategory{.name = "Effects", .sounds = {{.name = "A"}, {.name = "Silent", .seconds = 0}}}});
    for (const std::string key : {"Effects.Nope", "Effects.Silent"}) {
        // Clearing the log for each key makes the count below mean one error for one failed play.
        log.Clear();
        EXPECT_EQ(Play(key).GetResult(), nullptr);
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_TRUE(Errors()[0].ends_with(key)) << Errors()[0];
        EXPECT_TRUE(Errors()[0].find("Audio") != std::string::npos) << "the service's tag";
    }
    // The same service still plays a valid key after both failures.
    EXPECT_NE(Play("Effects.A").GetResult(), nullptr);
}

TEST_F(AudioServiceTest, TheTypedFormAddressesTheEnumerationsCategoryAndMember) {
    Start({TestCategory{.name = "CommonSounds", .sounds = {{.name = "DefaultClick"}, {.name = "OpenWindow"}}}});
    // The key is built from the enumeration's name and the member's name, so the configured
    // category and sounds must be spelled exactly like them.
    auto played = service.PlaySound(CommonSounds::OpenWindow, true);
    EXPECT_NE(played.GetResult(), nullptr);
    EXPECT_TRUE(Live("CommonSounds.OpenWindow"));
    static_cast<ICommonSoundPlayer&>(service).PlayCommonSound(CommonSounds::DefaultClick, true);
    EXPECT_TRUE(Live("CommonSounds.DefaultClick")) << "what screens play through";
    // A value without a named member falls back to its number, so 7 gives CommonSounds.7 instead
    // of failing.
    EXPECT_EQ(SoundKey::Of(static_cast<CommonSounds>(7)), "CommonSounds.7");
}

TEST_F(AudioServiceTest, TwoPlaysOfOneKeyInAFrameLeaveOneSoundPlaying) {
    StartStandard();
    // Both calls come before any frame runs. The 0.3 s fade-in keeps the first one pending when
    // the second claims the key, so the first has to end with null and give up its source.
    auto first = Play("Effects.A");
    auto second = Play("Effects.A");
    Frames(4);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.GetResult(), nullptr) << "superseded while fading in";
    ASSERT_NE(second.GetResult(), nullptr);
    EXPECT_EQ(service.LiveDescriptor("Effects.A"), second.GetResult());
    EXPECT_EQ(service.Controller("Effects")->PlayingCount(), 1) << "the first's source was stopped at once";
}

TEST_F(AudioServiceTest, OfThreeCallersForOneKeyOnlyTheNewestActs) {
    StartStandard();
    // This sound is still fading in when three more requests arrive for its key. Requests one and
    // two are each overtaken by the next, and only three may start a sound, which leaves one
    // source in use.
    auto running = Play("Effects.B");
    auto one = Play("Effects.B");
    auto two = Play("Effects.B");
    auto three = Play("Effects.B");
    Frames(4);
    EXPECT_EQ(one.GetResult(), nullptr);
    EXPECT_EQ(two.GetResult(), nullptr);
    EXPECT_NE(three.GetResult(), nullptr);
    EXPECT_EQ(service.Controller("Effects")->PlayingCount(), 1);
}

TEST_F(AudioServiceTest, AnEndlessLoopIsNotRestartedWhenPlayedAgainFromWhereItIs) {
    StartStandard();
    auto theme = PlayNow("Music.Theme");
    Frames(7);
    const float time = SourceOf("Music.Theme")->Engine().Time();
    // Passing false asks for the sound to go on from where it is. For a running loop that means
    // nothing to do, so the same descriptor comes back.
    EXPECT_EQ(PlayNow("Music.Theme", false), theme);
    Frames(30);
    EXPECT_EQ(StateOf("Music.Theme"), ClipStateKeys::Playing) << "a looping source never ends by itself";
    EXPECT_GT(time, 0.0f);
}

TEST_F(AudioServiceTest, AOneShotPlaysAgainOverItselfOrRestartsFromTheBeginning) {
    StartStandard();
    auto shot = PlayNow("Quick.Shot");
    auto* source = SourceOf("Quick.Shot");
    Frames(1);
    // With false, a one-shot is layered on the same source and keeps its descriptor; no second
    // source is taken from the pool.
    EXPECT_EQ(PlayNow("Quick.Shot", false), shot) << "the same descriptor, the clip once more";
    EXPECT_EQ(SourceOf("Quick.Shot"), source);
    // The layered clip began one frame after the first, so at this point the first has run out and
    // the second has one frame left. The descriptor has to live until the last of them ends.
    Frames(2);
    EXPECT_TRUE(Live("Quick.Shot")) << "the second one-shot still plays after the first ended";

    // With true, the old sound is stopped and its source returned before the new one takes a
    // source. That order is why a new descriptor ends up on the same source.
    auto again = PlayNow("Quick.Shot", true);
    EXPECT_NE(again, shot);
    EXPECT_TRUE(shot->IsDisposed()) << "the first was stopped at once";
    EXPECT_EQ(SourceOf("Quick.Shot"), source) << "the stopped source went back to the front of the pool";
    Frames(4);
    EXPECT_FALSE(Live("Quick.Shot")) << "a one-shot ends by itself";
}

TEST_F(AudioServiceTest, PlayingAKeyWhileItsStopFadesOutCancelsTheStop) {
    StartStandard();
    auto a = PlayNow("Effects.A");
    // A negative duration selects the category's own fade-out, here 0.5 s.
    auto stop = service.StopSound("Effects.A", -1.0f);
    Frames(2);
    EXPECT_EQ(StateOf("Effects.A"), ClipStateKeys::Stopping);
    EXPECT_LT(VolumeOf("Effects.A"), 1.0f);
    // Playing on without a restart revives the fading sound: the pending stop completes without
    // ending it, the descriptor stays the same, and the volume jumps back instead of using the 0.3
    // s fade-in.
    EXPECT_EQ(PlayNow("Effects.A", false), a);
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_EQ(StateOf("Effects.A"), ClipStateKeys::Playing);
    EXPECT_FLOAT_EQ(VolumeOf("Effects.A"), 1.0f) << "back at full volume at once";
    // Six frames are enough for a whole 0.5 s fade-out, so a stop that was still running would
    // have ended the sound by now.
    Frames(6);
    EXPECT_TRUE(Live("Effects.A")) << "the cancelled stop never ends the sound";
}

TEST_F(AudioServiceTest, ASingleModeCategoryFadesOutItsOtherSoundBeforeTheNextStarts) {
    StartStandard();
    auto x = PlayNow("Single.X");
    // Y's task stays pending while X fades out over 0.4 s. Y gets its source only after X is
    // disposed, so the count of playing sources is back at one.
    auto y = Play("Single.Y");
    Frames(2);
    EXPECT_FALSE(y.IsCompleted()) << "waits for X to fade out";
    EXPECT_EQ(StateOf("Single.X"), ClipStateKeys::Stopping);
    Frames(4);
    ASSERT_TRUE(y.IsCompleted());
    EXPECT_TRUE(x->IsDisposed());
    EXPECT_TRUE(Live("Single.Y"));
    EXPECT_EQ(service.Controller("Single")->PlayingCount(), 1);
}

TEST_F(AudioServiceTest, PlayAndWaitEndsWithTheClipOrStopsTheSoundWhenCancelled) {
    StartStandard();
    auto wait = service.PlayAndWaitTillPlayed("Quick.A", true);
    // The wait covers the clip itself, not just its start: it is pending after three frames and
    // done after seven.
    Frames(3);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(4);
    EXPECT_TRUE(wait.IsCompleted()) << "a 0.5 s clip has ended";

    auto cts = std::make_shared<CancellationTokenSource>();
    auto cancelled = service.PlayAndWaitTillPlayed("Effects.B", cts, true);
    // Four frames take the sound past its 0.3 s fade-in but nowhere near the end of its 2 s clip,
    // so the stop that follows can only come from the cancellation.
    Frames(4);
    cts->Cancel();
    Frames(1);
    EXPECT_EQ(StateOf("Effects.B"), ClipStateKeys::Stopping) << "stopped with its 0.5 s fade-out";
    // Cancelling begins a normal faded stop, so the sound is gone only after the category's
    // fade-out has run, and the wait has ended by then.
    Frames(6);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(Live("Effects.B"));
}

TEST_F(AudioServiceTest, TheMusicStateMutesOnlyTheMusicCategories) {
    StartStandard();
    PlayNow("Music.Theme");
    PlayNow("Loops.Keep");
    struct Step {
        AudioState state;
        bool muted;
    };
    // The order makes each step flip the flag: temporary muting sets it, enabling clears it, and
    // full muting sets it again. Both muted states act alike on sources.
    for (const auto& step : {Step{AudioState::TemporaryMuted, true}, Step{AudioState::Enabled, false},
                             Step{AudioState::Muted, true}}) {
        profile.Music.SetValue(step.state);
        EXPECT_EQ(SourceOf("Music.Theme")->Mute(), step.muted);
        EXPECT_EQ(service.Controller("Music")->IsMuted(), step.muted);
        // Loops is not of type Music, so the music state must leave it alone; the sounds state
        // further down governs it.
        EXPECT_FALSE(SourceOf("Loops.Keep")->Mute());
        EXPECT_EQ(StateOf("Music.Theme"), ClipStateKeys::Playing) << "muting stops nothing";
    }
    // Muting belongs to the controller as well as to its playing sources, which is how a sound
    // played while muted comes out muted.
    PlayNow("Music.Theme");
    EXPECT_TRUE(SourceOf("Music.Theme")->Mute()) << "a sound started later takes the flag";
    profile.Sounds.SetValue(AudioState::Muted);
    EXPECT_TRUE(SourceOf("Loops.Keep")->Mute());
}

TEST_F(AudioServiceTest, FocusLossStopsOnlyTheSoundCategoriesFlaggedForIt) {
    StartStandard();
    PlayNow("Music.Theme");
    PlayNow("Loops.Keep");
    PlayNow("Stops.Go");
    // Stops.Go is the only one of the three whose category leaves stopOnFocusLost at its default.
    // The other two turn it off and must play on.
    application.NotifyFocusChanged(false);
    Frames(1);
    EXPECT_FALSE(Live("Stops.Go"));
    EXPECT_TRUE(Live("Loops.Keep"));
    EXPECT_TRUE(Live("Music.Theme"));
    application.NotifyFocusChanged(true);
    Frames(1);
    EXPECT_FALSE(Live("Stops.Go")) << "nothing restarts on focus gain";
}

TEST_F(AudioServiceTest, PausingACategoryEndsAtAKeyClaimedByANewerRequest) {
    Start({TestCategory{.name = "Row", .sounds = {{.name = "A"}, {.name = "B"}, {.name = "C"}}, .loop = true, .fadeOut = 0.3f}});
    for (auto key : {"Row.A", "Row.B", "Row.C"}) PlayNow(key);
    // The pass is sequential: B starts pausing only when A's 0.3 s fade is done, so right after
    // the call only A has left the playing state.
    auto pause = service.PauseAllSoundsInCategory("Row", -1.0f);
    EXPECT_EQ(StateOf("Row.A"), ClipStateKeys::Pausing) << "one after another, with the category fade";
    EXPECT_EQ(StateOf("Row.B"), ClipStateKeys::Playing);
    Frames(4);
    EXPECT_EQ(StateOf("Row.A"), ClipStateKeys::Paused);
    EXPECT_EQ(StateOf("Row.B"), ClipStateKeys::Pausing);
    // B is in the middle of its pause when this request claims the key. The pass treats that as a
    // reason to end altogether, so A stays paused, C is never reached, and the pause task still
    // completes.
    auto newer = service.SetSoundVolume("Row.B", 0.5f, 0.0f);
    Frames(8);
    EXPECT_TRUE(pause.IsCompleted());
    EXPECT_EQ(StateOf("Row.C"), ClipStateKeys::Playing) << "the pass ended at B";

    // With a zero duration the whole pass finishes inside the call, so no frame is needed before
    // checking it.
    auto resume = service.ResumeAllSoundsInCategory("Row", 0.0f);
    EXPECT_TRUE(resume.IsCompleted());
    EXPECT_EQ(StateOf("Row.A"), ClipStateKeys::Playing);
}

TEST_F(AudioServiceTest, StoppingACategoryStopsItsSoundsAtOnceExceptTheOnesKept) {
    StartStandard();
    for (auto key : {"Quick.A", "Quick.B", "Quick.C"}) PlayNow(key);
    // Kept sounds are given by full key, category included. The explicit 0.2 s is used for the
    // fade.
    auto stop = service.StopAllSoundInCategory("Quick", 0.2f, std::vector<std::string>{"Quick.B"});
    // No frame has run since the call, so both stops were started together, unlike category
    // pausing, which goes one sound at a time.
    EXPECT_EQ(StateOf("Quick.A"), ClipStateKeys::Stopping);
    EXPECT_EQ(StateOf("Quick.C"), ClipStateKeys::Stopping) << "all at the same time";
    Frames(3);
    EXPECT_TRUE(stop.IsCompleted());
    EXPECT_FALSE(Live("Quick.A"));
    EXPECT_TRUE(Live("Quick.B"));
    // An unknown category throws, whereas playing an unknown sound key logs an error and gives
    // null.
    EXPECT_THROW(service.StopAllSoundInCategory("Nowhere", 0.0f).GetResult(), std::out_of_range);
}

TEST_F(AudioServiceTest, VolumeAndPauseOfOneSoundFollowItsConfiguredVolume) {
    // The sound's volume is an offset to the category's: 0.8 plus -0.2 gives a configured volume
    // of 0.6.
    Start({TestCategory{.name = "Row", .sounds = {{.name = "A", .volume = -0.2f}}, .loop = true, .volume = 0.8f}});
    PlayNow("Row.A");
    EXPECT_FLOAT_EQ(VolumeOf("Row.A"), 0.6f);
    // The requested level scales the configured volume instead of replacing it: 0.5 times 0.6
    // gives 0.3, reached after the 0.4 s fade.
    auto level = service.SetSoundVolume("Row.A", 0.5f, 0.4f);
    Frames(5);
    EXPECT_TRUE(level.IsCompleted());
    EXPECT_FLOAT_EQ(VolumeOf("Row.A"), 0.3f);
    service.PauseSound("Row.A", 0.0f).GetResult();
    EXPECT_EQ(StateOf("Row.A"), ClipStateKeys::Paused);
    // Resuming by playing goes back to the configured 0.6, not to the 0.3 set before the pause, so
    // a level set earlier does not outlast a play request.
    EXPECT_EQ(PlayNow("Row.A", false), service.LiveDescriptor("Row.A"));
    EXPECT_FLOAT_EQ(VolumeOf("Row.A"), 0.6f) << "resumed at full volume at once";
}

TEST_F(AudioServiceTest, TwoCategoriesOfOneNameOrTwoSoundsOfOneKeyFailTheService) {
    // The first case repeats a category name with different sounds; the second repeats a sound
    // within one category, so both entries would have the key Row.A.
    for (const auto& categories :
         {std::vector<TestCategory>{{.name = "Twice", .sounds = {{.name = "A"}}}, {.name = "Twice", .sounds = {{.name = "B"}}}},
          std::vector<TestCategory>{{.name = "Row", .sounds = {{.name = "A"}, {.name = "A"}}}}}) {
        // Each case needs its own service, because the failure is a state of the whole service and
        // not of a single request.
        AudioService fresh;
        auto json = Configuration(categories);
        AudioConfig duplicate;
        Json::Populate(duplicate, json).ThrowIfFailed();
        fresh.Construct(&duplicate, &profile);
        fresh.CollectDependencies({&fresh});
        auto load = fresh.Load();
        Frames(2);
        // The duplicate is reported through the service's state after loading, and the test reads
        // it there instead of expecting an exception.
        EXPECT_EQ(fresh.State(), ServiceState::Failed);
        // Disposal has to come inside the loop body: the configuration was passed by address and
        // is destroyed before the service when the body ends.
        fresh.Dispose();
    }
}

}  // namespace
}  // namespace landrix
