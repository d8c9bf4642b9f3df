/*
 * Checks that what happens to an audio source is passed on to the installed audio output. The
 * fixture swaps in a recording output, and the source's calls and the frame steps then lead to
 * voice starts, volume changes, pauses and stops that the tests read back. Output, pause state and
 * one-shot budget are shared through AudioListener, so the fixture puts them back when it is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Keeps what each voice was told, as a sound card would have it.
class RecordingOutput final : public IAudioOutput {
public:
    struct Voice {
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        bool paused = false;
        bool stopped = false;
    };
    std::map<VoiceId, Voice> voices;
    bool allPaused = false;

    VoiceId Start(const std::shared_ptr<AudioClip>& clip, float volume, float pitch, bool loop) override {
        // Ids are handed out from 1 upwards, so the tests can name voices by the order in which
        // they were started. A stopped voice stays in the map and its id is not reused.
        voices[++last] = Voice{clip->Name(), volume, pitch, loop};
        return last;
    }
    void SetVolume(VoiceId voice, float volume) override {
        // The check matters because indexing a map with an unknown id would add an empty voice and
        // spoil the counts.
        if (voices.count(voice)) voices[voice].volume = volume;
    }
    void SetPaused(VoiceId voice, bool paused) override {
        if (voices.count(voice)) voices[voice].paused = paused;
    }
    void Stop(VoiceId voice) override {
        if (voices.count(voice)) voices[voice].stopped = true;
    }
    void SetAllPaused(bool paused) override { allPaused = paused; }

    // Counts voices not yet stopped; a paused one is still included.
    int Heard() const {
        int count = 0;
        for (const auto& [id, voice] : voices) count += voice.stopped ? 0 : 1;
        return count;
    }

private:
    VoiceId last = 0;
};

class AudioOutputForwardingTest : public ::testing::Test {
protected:
    // With 0.125 s a frame, the half-second clip lasts 4 frames and the quarter-second one 2. The
    // step is exact in binary, so the sums carry no rounding.
    testing::ManualLoop loop{0.125};
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    RecordingOutput output;
    // The recorder is declared above this line so that it exists when installed. The returned
    // output is kept for the destructor.
    IAudioOutput* previous = AudioListener::SetOutput(&output);
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> halfSecond = AudioClip::Create("half", 4000, 1, 8000);
    std::shared_ptr<AudioClip> quarter = AudioClip::Create("quarter", 2000, 1, 8000);

    void SetUp() override { source.SetClip(halfSecond); }
    // The destructor body runs before the members are destroyed, so the recorder is no longer
    // installed when it goes away.
    ~AudioOutputForwardingTest() override {
        AudioListener::SetPause(false);
        AudioListener::SetOneShotBudget(AudioListener::DefaultOneShotBudget);
        AudioListener::SetOutput(previous);
    }
};

TEST_F(AudioOutputForwardingTest, PlayStartsAVoiceWithTheSettingsOfTheSource) {
    source.SetLoop(true);
    source.SetPitch(2.0f);
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_EQ(output.voices.size(), 1u);
    const auto& voice = output.voices.at(1);
    EXPECT_EQ(voice.clip, "half");
    EXPECT_FLOAT_EQ(voice.volume, 0.5f);
    EXPECT_FLOAT_EQ(voice.pitch, 2.0f);
    EXPECT_TRUE(voice.loop);

    source.Play();
    EXPECT_TRUE(output.voices.at(1).stopped) << "playing again restarts: the old voice ends";
    EXPECT_EQ(output.Heard(), 1);
}

TEST_F(AudioOutputForwardingTest, VolumeMuteAndGroupVolumeReachThePlayingVoices) {
    auto master = std::make_shared<AudioMixerGroup>("Master");
    auto effects = std::make_shared<AudioMixerGroup>("Effects", master);
    source.SetOutputAudioMixerGroup(effects);
    source.Play();
    source.PlayOneShot(quarter);
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(output.voices.at(1).volume, 0.5f);
    // The source's volume applies to its one-shots too, not just to the main clip.
    EXPECT_FLOAT_EQ(output.voices.at(2).volume, 0.5f);

    master->SetVolume(0.5f);
    // The source is not told of a group's change directly; the frame step carries it over, as 0.5
    // × 0.5 = 0.25. Muting below needs no frame.
    loop.Frame();
    EXPECT_FLOAT_EQ(output.voices.at(1).volume, 0.25f) << "a group's change is picked up within a frame";

    source.SetMute(true);
    EXPECT_EQ(output.voices.at(1).volume, 0.0f);
    EXPECT_EQ(output.voices.at(2).volume, 0.0f);
    source.SetMute(false);
    EXPECT_FLOAT_EQ(output.voices.at(2).volume, 0.25f);
}

TEST_F(AudioOutputForwardingTest, PauseStopAndTheClipsEndReachTheOutput) {
    source.Play();
    source.PlayOneShot(quarter);
    source.Pause();
    EXPECT_TRUE(output.voices.at(1).paused);
    EXPECT_TRUE(output.voices.at(2).paused);
    source.UnPause();
    EXPECT_FALSE(output.voices.at(1).paused);

    // No frame ran during the pause, so 3 frames put both playheads at 0.375 s: past the
    // one-shot's 0.25 s, short of the clip's 0.5 s. Two more make 0.625 s and end the clip.
    loop.Frames(3);
    EXPECT_TRUE(output.voices.at(2).stopped) << "the one-shot ended on the frame clock";
    EXPECT_FALSE(output.voices.at(1).stopped);
    loop.Frames(2);
    EXPECT_TRUE(output.voices.at(1).stopped) << "so did the clip";

    source.Play();
    source.Stop();
    EXPECT_EQ(output.Heard(), 0);
}

TEST_F(AudioOutputForwardingTest, TheApplicationPauseHoldsEverySourceAndTheOutput) {
    source.Play();
    AudioListener::SetPause(true);
    EXPECT_TRUE(output.allPaused);
    // Eight frames are a full second, enough to end the clip if the pause did not hold it.
    loop.Frames(8);
    EXPECT_FLOAT_EQ(source.Time(), 0.0f) << "the playhead holds while the application is paused";
    // Unlike a pause of the source itself, the application pause leaves it counted as playing.
    EXPECT_TRUE(source.IsPlaying());
    AudioListener::SetPause(false);
    EXPECT_FALSE(output.allPaused);
    loop.Frames(2);
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
}

TEST_F(AudioOutputForwardingTest, OneShotsOverTheBudgetEndTheOldestFirst) {
    AudioListener::SetOneShotBudget(2);
    AudioSource& other = GameObject::Create("Other").AddComponent<AudioSource>();
    source.PlayOneShot(quarter);
    other.PlayOneShot(quarter);
    // The budget of 2 is shared by both sources. This third one-shot is voice 3, and it pushes out
    // voice 1.
    source.PlayOneShot(quarter);
    EXPECT_TRUE(output.voices.at(1).stopped) << "the oldest one-shot, on another source";
    EXPECT_EQ(output.Heard(), 2);

    // Stopping ends voice 2 and leaves voice 3 alone, so the next one-shot, voice 4, fits without
    // ending anything.
    other.Stop();
    source.PlayOneShot(quarter);
    EXPECT_FALSE(output.voices.at(3).stopped) << "a stopped one-shot gave its place back";
    EXPECT_EQ(output.Heard(), 2);
}

}  // namespace
}  // namespace landrix
