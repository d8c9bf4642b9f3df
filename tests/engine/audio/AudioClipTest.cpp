/*
 * Checks the shape and sample access of clips made in code, including how bad offsets, sizes and
 * shapes are turned down.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace landrix {
namespace {

TEST(AudioClipTest, AClipMadeInCodeKnowsItsLengthAndKeepsItsSamplesInterleaved) {
    auto clip = AudioClip::Create("beep", 22050, 2, 44100);
    EXPECT_EQ(clip->Name(), "beep");
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    const std::vector<float> frames{0.1f, -0.1f, 0.2f, -0.2f};
    // Offsets count frames, not single samples. Reading from 99 therefore gives one silent stereo
    // pair before the four values written at 100.
    ASSERT_TRUE(clip->SetData(frames, 100));
    std::vector<float> back(6);
    ASSERT_TRUE(clip->GetData(back, 99));
    EXPECT_EQ(back, (std::vector<float>{0, 0, 0.1f, -0.1f, 0.2f, -0.2f}));
}

TEST(AudioClipTest, DataThatDoesNotFitIsRefusedAndBadShapesAreWiringErrors) {
    auto clip = AudioClip::Create("short", 4, 1, 8000);
    // Five samples are one more than the four-frame mono clip holds; the write is refused whole,
    // not cut short.
    std::vector<float> five(5, 1.0f);
    EXPECT_FALSE(clip->SetData(five, 0));
    EXPECT_FALSE(clip->SetData(std::vector<float>{1.0f}, -1));
    EXPECT_FALSE(clip->GetData(five, 0));
    std::vector<float> four(4, 9.0f);
    ASSERT_TRUE(clip->GetData(four, 0));
    EXPECT_EQ(four, std::vector<float>(4, 0.0f)) << "the refused writes left the clip silent";
    EXPECT_THROW(AudioClip::Create("none", 0, 1, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("none", 1, 0, 8000), std::invalid_argument);
    EXPECT_THROW(AudioClip::Create("none", 1, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace landrix
