/*
 * Checks the Ogg Vorbis reader by encoding generated sine tones with a test encoder and comparing
 * the decoded clip with the original. Vorbis is lossy, so the frame count, rate and channels must
 * match exactly while the samples are compared within tolerances. Streams that are empty, of
 * another format or cut short must give an error that carries the clip's name.
 */
#include "engine/audio/OggVorbisFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "support/OggVorbisEncoder.h"

namespace landrix {
namespace {

// A sine per channel, channel c at 440 × (c + 1) Hz with its own amplitude.
std::shared_ptr<AudioClip> Tone(int rate, int frames, const std::vector<float>& amplitudes) {
    // One amplitude is given per channel, so the list's size is also the channel count.
    const int channels = static_cast<int>(amplitudes.size());
    auto clip = AudioClip::Create("tone", frames, channels, rate);
    // Samples are interleaved: in stereo, frame 3 of channel 1 is stored at 3 × 2 + 1 = 7.
    std::vector<float> samples(static_cast<std::size_t>(frames) * amplitudes.size());
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(f * channels + c)] =
                amplitudes[static_cast<std::size_t>(c)] *
                std::sin(2.0f * std::numbers::pi_v<float> * 440.0f * static_cast<float>(c + 1) * static_cast<float>(f) /
                         static_cast<float>(rate));
    clip->SetData(samples, 0);
    return clip;
}

std::vector<float> SamplesOf(const AudioClip& clip) {
    std::vector<float> samples(static_cast<std::size_t>(clip.Samples() * clip.Channels()));
    clip.GetData(samples, 0);
    return samples;
}

TEST(OggVorbisFile, AnEncodedToneDecodesWithItsLengthRateChannelsAndLevels) {
    struct Case {
        const char* name;
        int rate;
        int frames;
        std::vector<float> amplitudes;
    };
    // Different pitches and levels per channel make swapped channels show up. The 300-frame tone
    // still covers 300 × 440 / 48000 = 2.75 periods, so it does reach its full amplitude.
    const std::vector<Case> cases = {
        {"mono, a quarter second", 44100, 11025, {0.5f}},
        {"stereo, channels at their own levels", 22050, 5000, {0.6f, 0.2f}},
        {"shorter than one block", 48000, 300, {0.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto original = Tone(c.rate, c.frames, c.amplitudes);
        const auto clip = OggVorbisFile::Read("tone", testing::EncodeOggVorbis(*original));
        // This must stop the test on a mismatch, as the loops below index the decoded samples by
        // the expected frame count. It also catches padding left at the end of a short stream.
        ASSERT_EQ(clip->Samples(), c.frames);
        EXPECT_EQ(clip->Channels(), static_cast<int>(c.amplitudes.size()));
        EXPECT_EQ(clip->Frequency(), c.rate);
        const auto decoded = SamplesOf(*clip);
        const auto expected = SamplesOf(*original);
        const int channels = clip->Channels();
        for (int channel = 0; channel < channels; ++channel) {
            float peak = 0.0f;
            double error = 0.0;
            for (int f = 0; f < c.frames; ++f) {
                const auto at = static_cast<std::size_t>(f * channels + channel);
                peak = std::max(peak, std::abs(decoded[at]));
                // Squared differences are summed so that the root of their mean gives a typical
                // error per sample.
                error += std::pow(decoded[at] - expected[at], 2);
            }
            const float amplitude = c.amplitudes[static_cast<std::size_t>(channel)];
            // The peak alone would accept a shifted or distorted wave of the right height, so the
            // error limit below follows the amplitude: 0.05 × 0.5 + 0.01 = 0.035 for the mono
            // tone.
            EXPECT_NEAR(peak, amplitude, 0.05f) << "channel " << channel;
            EXPECT_LT(std::sqrt(error / c.frames), 0.05 * amplitude + 0.01) << "channel " << channel << " keeps its wave";
        }
    }
}

TEST(OggVorbisFile, BytesThatAreNoCompleteStreamAreAnErrorNamingTheClip) {
    const auto valid = testing::EncodeOggVorbis(*Tone(22050, 2000, {0.5f}));
    const std::string text = "RIFF....WAVEfmt ";
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The last case is the start of a valid stream, so it is recognised as Ogg before the data
    // runs out.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"another format", std::vector<std::uint8_t>(text.begin(), text.end())},
        {"cut inside its headers", std::vector<std::uint8_t>(valid.begin(), valid.begin() + 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)OggVorbisFile::Read("Sounds/Broken.ogg", c.bytes);
            // Reached only when Read returns normally. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "read without an error";
        } catch (const OggVorbisError& error) {
            EXPECT_NE(std::string(error.what()).find("Sounds/Broken.ogg"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace landrix
