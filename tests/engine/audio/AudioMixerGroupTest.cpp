/*
 * Checks that a group's effective volume is its own times its parent's, 0.8 × 0.5 = 0.4.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <gtest/gtest.h>

#include <memory>

namespace landrix {
namespace {

TEST(AudioMixerGroupTest, AGroupsVolumeScalesWithItsParentsAndStaysWithinRange) {
    auto master = std::make_shared<AudioMixerGroup>("Master");
    auto music = std::make_shared<AudioMixerGroup>("Music", master);
    master->SetVolume(0.5f);
    music->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.4f);
    // Values outside 0 to 1 are clamped when set: 3 becomes 1, and -1 becomes 0.
    music->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    master->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(music->EffectiveVolume(), 0.0f);
}

}  // namespace
}  // namespace landrix
