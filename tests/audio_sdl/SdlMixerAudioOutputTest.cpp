/*
 * Checks the SDL mixer output by what it writes: the tests play generated clips of constant level
 * through an AudioSource and measure the peak or the sounding length of the recording. Others ask
 * SDL_mixer directly whether a clip went to the music stream or to a chunk channel, or load sound
 * files from a temporary folder. The fixture routes the listener to a DiskAudio for the length of
 * a test and then restores the earlier output.
 */
#include "audio_sdl/SdlMixerAudioOutput.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <cmath>
#include <fstream>

#include "DiskAudio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OggVorbisFile.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"
#include "support/OggVorbisEncoder.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// A steady level, so the peak heard is the level times the volume.
std::shared_ptr<AudioClip> Level(float level, float seconds, int rate = 44100) {
    // The frame count is cut to a whole number: 0.25 s at 22050 Hz is 5512.5, so 5512 frames.
    const int frames = static_cast<int>(seconds * static_cast<float>(rate));
    auto clip = AudioClip::Create("level", frames, 1, rate);
    std::vector<float> samples(static_cast<std::size_t>(frames), level);
    clip->SetData(samples, 0);
    return clip;
}

// The disk output is installed before the source is created, and the destructor body puts the
// previous output back before the disk member goes away.
class SdlMixerAudioOutputTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    testing::DiskAudio disk;
    IAudioOutput* previous = AudioListener::SetOutput(&disk.Output());
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();

    ~SdlMixerAudioOutputTest() override { AudioListener::SetOutput(previous); }

    // Ends the recording, as Recorded closes the device, so a test can call this once.
    std::vector<float> PlayToTheEnd() {
        source.Play();
        EXPECT_TRUE(disk.WaitUntilSilent());
        return disk.Recorded();
    }
};

struct VolumeCase {
    float sourceVolume;
    float groupVolume;
    float parentVolume;
    bool mute;
    // The clip's level of 0.8 times the three volumes, or 0 when muted.
    float expectedPeak;
};

class HeardVolume : public SdlMixerAudioOutputTest, public ::testing::WithParamInterface<VolumeCase> {};

// Volumes multiply along the chain from source to group to parent: 0.8 * 1.0 * 0.5 * 0.5 gives the
// 0.2 of the fourth case. One mixer step at this level is 0.8 / 128, about 0.006, which the
// tolerance of 0.01 covers.
TEST_P(HeardVolume, ThePeakIsTheClipTimesTheSourceAndItsGroups) {
    const auto& c = GetParam();
    auto parent = std::make_shared<AudioMixerGroup>("Master");
    parent->SetVolume(c.parentVolume);
    auto group = std::make_shared<AudioMixerGroup>("Effects", parent);
    group->SetVolume(c.groupVolume);
    source.SetOutputAudioMixerGroup(group);
    source.SetVolume(c.sourceVolume);
    source.SetMute(c.mute);
    source.SetClip(Level(0.8f, 0.1f));
    // The mixer's volume has 128 steps.
    EXPECT_NEAR(testing::Peak(PlayToTheEnd()), c.expectedPeak, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(SourceAndGroup, HeardVolume,
                         ::testing::Values(VolumeCase{1.0f, 1.0f, 1.0f, false, 0.8f},
                                           VolumeCase{0.5f, 1.0f, 1.0f, false, 0.4f},
                                           VolumeCase{0.5f, 0.5f, 1.0f, false, 0.2f},
                                           VolumeCase{1.0f, 0.5f, 0.5f, false, 0.2f},
                                           VolumeCase{1.0f, 1.0f, 1.0f, true, 0.0f}));

// The clip has 4410 frames at 22050 Hz, 0.2 s. At double pitch it lasts 0.1 s, which is 4410
// samples at the device's 44100 Hz; the tolerance is 2 ms, about 88 samples.
TEST_F(SdlMixerAudioOutputTest, AClipAtPitchTwoPlaysInHalfItsLength) {
    source.SetClip(Level(0.5f, 0.2f, 22050));
    source.SetPitch(2.0f);
    const auto span = testing::SoundingSpan(PlayToTheEnd());
    EXPECT_NEAR(static_cast<double>(span), 0.1 * 44100, 0.002 * 44100);
}

// The same clip at normal pitch must fill 8820 device samples, so the change from 22050 Hz to the
// device rate alone must not alter its duration.
TEST_F(SdlMixerAudioOutputTest, AClipAtItsOwnPitchPlaysItsWholeLength) {
    source.SetClip(Level(0.5f, 0.2f, 22050));
    const auto span = testing::SoundingSpan(PlayToTheEnd());
    EXPECT_NEAR(static_cast<double>(span), 0.2 * 44100, 0.002 * 44100);
}

// The whole clip would be 396900 samples; the recording has to stay under 264600, which is 6 s.
TEST_F(SdlMixerAudioOutputTest, AStoppedSourceIsSilencedAtOnce) {
    source.SetClip(Level(0.5f, 9.0f));
    source.Play();
    source.Stop();
    EXPECT_TRUE(disk.WaitUntilSilent());
    // The mixer runs ahead as fast as it can, so some of the clip may be out before the stop.
    EXPECT_LT(testing::SoundingSpan(disk.Recorded()), 44100u * 6) << "far less than the 9 s clip";
}

TEST_F(SdlMixerAudioOutputTest, ALongClipStreamsAsMusicAtItsVolume) {
    // The length is what sends this clip to the music stream; the low rate keeps 10.5 s down to
    // 84000 frames.
    auto clip = Level(0.6f, 10.5f, 8000);
    source.SetClip(clip);
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0) << "no chunk channel for a long clip";
    source.Stop();
    // Stop has to end the music stream as well as chunk channels, and at once, with no frame run
    // in between.
    EXPECT_FALSE(Mix_PlayingMusic());
}

// Writes a real Ogg file first, because the clip has to carry the path it was loaded from, which
// is checked before it plays.
TEST_F(SdlMixerAudioOutputTest, ALongOggClipStreamsAsMusicFromItsFile) {
    testing::TempDir dir;
    const auto path = dir.Path() / "theme.ogg";
    const auto ogg = testing::EncodeOggVorbis(*Level(0.6f, 10.5f, 8000), 0.0f);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()),
                                               static_cast<std::streamsize>(ogg.size()));
    auto clip = OggVorbisFile::Load("theme", path);
    ASSERT_EQ(clip->SourcePath(), path.string());
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(Mix_PlayingMusic()) << Mix_GetError();
    source.Stop();
}

// The file is written at 22050 Hz and has to come back at the device's 44100 Hz with its duration
// unchanged, so resampling must double the frames rather than speed up the sound. A file that does
// not exist throws instead of giving an empty clip.
TEST_F(SdlMixerAudioOutputTest, ASoundFileLoadsAtTheDeviceRate) {
    testing::TempDir dir;
    auto wav = WavFile::Write(*Level(0.5f, 0.25f, 22050));
    const auto path = dir.Path() / "tone.wav";
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                               static_cast<std::streamsize>(wav.size()));
    auto clip = disk.Output().LoadClip("tone", path);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    EXPECT_EQ(clip->SourcePath(), path.string());
    EXPECT_THROW(disk.Output().LoadClip("missing", dir.Path() / "none.wav"), std::runtime_error);
}

}  // namespace
}  // namespace landrix
