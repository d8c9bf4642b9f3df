/*
 * Drives the audio components, the random sound group and the temporary mute against a running
 * AudioService and checks which sounds come alive. SetUp starts the service with a short click and
 * three longer sounds; a test then hands that service to an invoker or a group and triggers it.
 * Results are read back by key, as new descriptors counted by Plays() or as live and stopping
 * states. Time moves when a test calls Frames, so frame counts are chosen against clip lengths and
 * the fade-out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioFixture.h"
#include "core/Core/App/Audio/Components/AnimationAudioInvoker.h"
#include "core/Core/App/Audio/Components/AudioInvoker.h"
#include "core/Core/App/Audio/Components/ButtonAudioInvoker.h"
#include "core/Core/App/Audio/Components/ToggleAudioInvoker.h"
#include "core/Core/App/Audio/Helpers/AudioUtility.h"
#include "core/Core/App/Audio/Helpers/RandomAudioInvoker.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace landrix {
namespace {

using testing::TestCategory;

class AudioComponentsTest : public testing::AudioFixture {
protected:
    // In frames of 0.1 s the click lasts 2, each group sound 10 and the group's fade-out 3. The
    // waits in the tests rest on these lengths, so changing one means recounting them.
    void SetUp() override {
        Start({TestCategory{.name = "CommonSounds", .sounds = {{.name = "DefaultClick", .seconds = 0.2f}}},
               TestCategory{.name = "Group",
                            .sounds = {{.name = "A", .seconds = 1.0f}, {.name = "B", .seconds = 1.0f},
                                       {.name = "C", .seconds = 1.0f}},
                            .fadeOut = 0.3f}});
    }

    // Each start of a new sound takes a source; counting takes is counting plays.
    int Plays() {
        int plays = 0;
        for (const char* key : {"CommonSounds.DefaultClick", "Group.A", "Group.B", "Group.C"}) {
            auto live = service.LiveDescriptor(key);
            // A descriptor counts once, at the first call that finds it live, so a second call
            // with nothing started in between gives 0. A sound that starts and ends between two
            // calls is missed.
            if (live && std::find(seen.begin(), seen.end(), live) == seen.end()) {
                seen.push_back(live);
                ++plays;
            }
        }
        return plays;
    }
    // Kept, so no new descriptor can take an old one's address.
    std::vector<AudioService::Descriptor> seen;
};

TEST_F(AudioComponentsTest, AnInvokerPlaysByItselfOnceWhicheverOfCreationAndInjectionComesLast) {
    struct Case {
        bool playOnAwake;
        bool injectFirst;
        int plays;
    };
    for (auto c : {Case{true, true, 1}, Case{true, false, 1}, Case{false, true, 0}, Case{false, false, 0}}) {
        service.StopSound("CommonSounds.DefaultClick", 0.0f).GetResult();
        auto& object = GameObject::Create("Invoker");
        // Stays inactive until PlayOnAwake is set, so activation sees the value of the case. With
        // {true, false, 1} the object wakes without a service and the one play has to come from
        // the later Construct.
        object.SetActive(false);
        auto& invoker = object.AddComponent<AudioInvoker>();
        invoker.PlayOnAwake = c.playOnAwake;
        if (c.injectFirst) invoker.Construct(service);
        object.SetActive(true);
        if (!c.injectFirst) invoker.Construct(service);
        EXPECT_EQ(Plays(), c.plays) << "play on awake " << c.playOnAwake << ", injected first " << c.injectFirst;
        Object::Destroy(&object);
        Frames(1);
    }
}

TEST_F(AudioComponentsTest, AButtonInvokerPlaysOnEveryClick) {
    auto& object = GameObject::Create("Button");
    object.SetActive(false);
    auto& button = object.AddComponent<Button>();
    auto& invoker = object.AddComponent<ButtonAudioInvoker>();
    invoker.PlayOnAwake = true;
    invoker.Construct(service);
    object.SetActive(true);
    EXPECT_EQ(Plays(), 0) << "a button invoker never plays by itself";
    PointerEventData click;
    button.OnPointerClick(click);
    EXPECT_EQ(Plays(), 1);
    // 0.3 s outlast the 0.2 s click, so the next click meets no sound still playing.
    Frames(3);
    button.OnPointerClick(click);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(AudioComponentsTest, AToggleInvokerPlaysWhenOnIncludingWhenItStartsOn) {
    auto& object = GameObject::Create("Toggle");
    object.SetActive(false);
    auto& toggle = object.AddComponent<Toggle>();
    toggle.SetIsOnWithoutNotify(true);
    auto& invoker = object.AddComponent<ToggleAudioInvoker>();
    invoker.Construct(service);
    object.SetActive(true);
    EXPECT_EQ(Plays(), 1) << "one play at creation";
    Frames(3);
    toggle.SetIsOn(false);
    EXPECT_EQ(Plays(), 0) << "switching off plays nothing";
    toggle.SetIsOn(true);
    EXPECT_EQ(Plays(), 1);
}

TEST_F(AudioComponentsTest, AGroupOfThreePlaysThreeDifferentSoundsAndRecyclesTheOldestOnTheFourth) {
    RandomAudioInvoker group(service);
    group.Initialize({{"Group.A", 1, true}, {"Group.B", 1, true}, {"Group.C", 1, true}}, false);
    std::vector<Task<>> plays;
    for (int i = 0; i < 3; ++i) plays.push_back(group.PlaySound());
    EXPECT_TRUE(Live("Group.A") && Live("Group.B") && Live("Group.C")) << "three different sounds";
    Frames(1);
    auto fourth = group.PlaySound();
    // The oldest pick is stopped with its 0.3 s fade-out, then played again.
    int stopping = 0;
    for (const char* key : {"Group.A", "Group.B", "Group.C"})
        if (StateOf(key) == ClipStateKeys::Stopping) ++stopping;
    EXPECT_EQ(stopping, 1);
    // 0.4 s cover the 0.3 s fade-out, after which the recycled sound starts again. The other two
    // are then 0.5 s into their 1.0 s and still live.
    Frames(4);
    EXPECT_TRUE(Live("Group.A") && Live("Group.B") && Live("Group.C"));
    group.Dispose();
    // The recycled sound restarted after its fade and is well short of its 1.0 s here, so it ends
    // through Dispose and not by running out.
    Frames(5);
    EXPECT_FALSE(Live("Group.A") || Live("Group.B") || Live("Group.C")) << "disposing stops what it waits on";
}

TEST_F(AudioComponentsTest, AGroupAlternatesWhenEachPlayEndsBeforeTheNextAndRepeatsASingleSound) {
    RandomAudioInvoker pair(service);
    pair.Initialize({{"Group.A", 1, true}, {"Group.B", 5, true}}, false);
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) {
        auto play = pair.PlaySound();
        order.push_back(Live("Group.A") ? "A" : "B");
        // 1.2 s let the 1.0 s clip run out, so the next pick starts with nothing live and the Live
        // check can tell A from B. The order alternates although the entries carry unequal
        // numbers, 1 and 5.
        Frames(12);
        ASSERT_TRUE(play.IsCompleted());
    }
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "play " << i;

    RandomAudioInvoker one(service);
    one.Initialize(AudioWeightModel("Group.C", 1, true), false);
    for (int i = 0; i < 3; ++i) {
        auto play = one.PlaySound();
        EXPECT_TRUE(Live("Group.C"));
        Frames(12);
    }
}

TEST_F(AudioComponentsTest, AnAnimationInvokerPlaysAndStopsItsNamedGroups) {
    auto& object = GameObject::Create("Animated");
    auto& invoker = object.AddComponent<AnimationAudioInvoker>();
    // Two entries share the key "steps" and form one group. The one with PlayOnStart comes first,
    // so when it starts the group holds just Group.A and the check below has one possible result.
    invoker.AudioModels = {{.PlayOnStart = true, .Key = "steps", .SoundKey = "Group.A"},
                           {.Key = "steps", .SoundKey = "Group.B"},
                           {.Key = "hit", .SoundKey = "Group.C"}};
    invoker.Construct(service);
    EXPECT_TRUE(Live("Group.A")) << "played on start with the sounds added so far";
    invoker.InvokeAudio("hit");
    EXPECT_TRUE(Live("Group.C"));
    invoker.InvokeAudio("nothing");
    invoker.StopAudio("hit");
    Frames(4);
    EXPECT_FALSE(Live("Group.C"));
    Object::Destroy(&object);
    // Nine frames have run since Group.A started, 0.9 s of its 1.0 s, so it would still be live
    // had destroying the object not stopped it.
    Frames(5);
    EXPECT_FALSE(Live("Group.A")) << "its groups end with it";
}

TEST_F(AudioComponentsTest, TheTemporaryMuteRestoresTheStatesWhenItsLastHolderLetsGo) {
    profile.Music.SetValue(AudioState::Muted);
    auto first = AudioUtility::DisableAudio(&profile);
    EXPECT_EQ(profile.Music.Value(), AudioState::Muted) << "a muted state stays as it is";
    EXPECT_EQ(profile.Sounds.Value(), AudioState::TemporaryMuted);
    EXPECT_TRUE(service.Controller("Group")->IsMuted()) << "the service follows the state";
    auto second = AudioUtility::DisableAudio(&profile);
    profile.Sounds.SetValue(AudioState::Muted);
    first.Dispose();
    // A repeated Dispose does nothing; counted twice, it would use up the hold of second and leave
    // 0 holders.
    first.Dispose();
    EXPECT_EQ(AudioUtility::Holders(), 1) << "one holder lets go once";
    EXPECT_EQ(profile.Sounds.Value(), AudioState::Muted);
    // Assigning an empty Subscription releases the hold. As the last one it puts back what the
    // first DisableAudio saw: Enabled for Sounds, over the Muted set meanwhile.
    second = Subscription();
    EXPECT_EQ(AudioUtility::Holders(), 0);
    EXPECT_EQ(profile.Music.Value(), AudioState::Muted);
    EXPECT_EQ(profile.Sounds.Value(), AudioState::Enabled) << "the remembered state wins";
    EXPECT_FALSE(service.Controller("Group")->IsMuted());
    EXPECT_THROW(AudioUtility::DisableAudio(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace landrix
