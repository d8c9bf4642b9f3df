/*
 * Follows a ParticleSystem through its life as frames of 0.25 s pass. Emitting (IsPlaying) and
 * having particles left (IsAlive) are separate: emission lasts 0.5 s and each particle another 0.5
 * s, and Stopped is raised when the last particle is gone. The fixture counts those notifications
 * so that a missing or repeated one shows up.
 */
#include "engine/anim/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    testing::ManualLoop loop{0.25};
    SceneManager scenes;
    Scene scene = scenes.CreateScene("Main");
    ParticleSystem& burst = GameObject::Create("Burst").AddComponent<ParticleSystem>();
    int stops = 0;
    Subscription counting = burst.Stopped().Subscribe([this] { ++stops; });

    void SetUp() override {
        burst.SetDuration(0.5f);
        burst.SetStartLifetime(0.5f);
    }
};

TEST_F(ParticleSystemTest, APlayedEffectEmitsForItsDurationAndStaysAliveForTheLifetime) {
    EXPECT_FALSE(burst.IsAlive());
    burst.Play();
    // Emission ends at 0.5 s, but particles emitted up to then last until 1.0 s, which is the
    // fourth frame.
    loop.Frames(2);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_TRUE(burst.IsAlive());
    loop.Frame();
    EXPECT_TRUE(burst.IsAlive());
    EXPECT_EQ(stops, 0);
    loop.Frame();
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_EQ(stops, 1);
    loop.Frames(4);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, StoppingEndsEmissionAndClearingEndsTheParticlesToo) {
    burst.SetLoop(true);
    burst.Play();
    // 2.5 s is five times the duration, so it is looping that keeps the system emitting.
    loop.Frames(10);
    EXPECT_TRUE(burst.IsPlaying());
    burst.Stop();
    EXPECT_TRUE(burst.IsAlive());
    loop.Frames(2);
    EXPECT_EQ(stops, 1);

    burst.Play();
    loop.Frame();
    // Clearing takes effect within the call: the particles are gone and the second notification
    // has been raised before another frame runs.
    burst.Stop(true, true);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, PlayingWithChildrenPlaysTheSystemsBelow) {
    auto& sparks = GameObject::Create("Sparks", &burst.GetTransform()).AddComponent<ParticleSystem>();
    burst.Play(false);
    EXPECT_FALSE(sparks.IsPlaying());
    // The system itself is already playing from the call above; playing it with children must
    // still start those below.
    burst.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    burst.Stop(true, true);
    EXPECT_FALSE(sparks.IsAlive());
}

}  // namespace
}  // namespace landrix
