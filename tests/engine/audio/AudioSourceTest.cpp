/*
 * Checks the playback state of an audio source as the manual loop advances it. Playing starts a
 * playhead that each frame moves by the unscaled frame time multiplied by the pitch, and one-shots
 * run beside it with their own ends. Pausing, stopping, disabling and changing the clip are then
 * checked through the reported time and playing state.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/async/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.125};
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    AudioSource& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    std::shared_ptr<AudioClip> halfSecond = AudioClip::Create("half", 4000, 1, 8000);
    std::shared_ptr<AudioClip> quarter = AudioClip::Create("quarter", 2000, 1, 8000);

    void SetUp() override { source.SetClip(halfSecond); }
};

TEST_F(AudioSourceTest, AClipStopsAtItsEndUnlessItLoops) {
    source.Play();
    loop.Frames(3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.375f);
    // The fourth frame reaches 4 × 0.125 = 0.5 s, the clip's length; the source stops and its time
    // returns to 0.
    loop.Frame();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    source.SetLoop(true);
    source.Play();
    // Five frames are 0.625 s, which wraps past the 0.5 s end to 0.125 s.
    loop.Frames(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);
}

TEST_F(AudioSourceTest, PlaybackFollowsTheUnscaledClockTimesThePitch) {
    // A time scale of 0 must not hold the sound: one frame still moves it 0.125 × 2 = 0.25 s, and
    // the second reaches the end.
    Time::SetTimeScale(0.0f);
    source.SetPitch(2.0f);
    source.Play();
    loop.Frame();
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);
    loop.Frame();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotPlaysToItsOwnEndAndCountsAsPlaying) {
    // The main clip was never started, so the playing state comes from the one-shot alone.
    source.PlayOneShot(quarter);
    EXPECT_TRUE(source.IsPlaying());
    loop.Frame();
    EXPECT_TRUE(source.IsPlaying());
    loop.Frame();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    loop.Frame();
    source.PlayOneShot(quarter);
    loop.Frames(3);
    EXPECT_FALSE(source.IsPlaying()) << "the clip ended at 0.5 s, the one-shot at its 0.25 s";
}

TEST_F(AudioSourceTest, PauseHoldsThePlayheadAndStopOrDisablingEndsEverything) {
    source.Play();
    source.PlayOneShot(quarter);
    loop.Frame();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Four frames would carry both sounds past their ends, so the unchanged 0.125 s shows that the
    // playhead was held.
    loop.Frames(4);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);
    loop.Frame();
    EXPECT_FLOAT_EQ(source.Time(), 0.25f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    source.Play();
    source.SetClip(quarter);
    EXPECT_FALSE(source.IsPlaying()) << "a new clip stops the old one";
}

TEST_F(AudioSourceTest, SettingsKeepToTheirRanges) {
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-1.0f);
    EXPECT_EQ(source.Volume(), 0.0f);
    // A time past the end is clamped to the clip's length, 0.5 s.
    source.SetTime(9.0f);
    EXPECT_FLOAT_EQ(source.Time(), 0.5f);
    AudioSource& empty = GameObject::Create("Empty").AddComponent<AudioSource>();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying()) << "nothing to play without a clip";
}

}  // namespace
}  // namespace landrix
