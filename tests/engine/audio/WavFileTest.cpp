/*
 * Checks the WAV reader against files built byte by byte, and the writer by reading its output
 * back. A small builder lays out the header and chunks, so each case varies just the format tag,
 * bit depth or data. The same two levels are stored in five sample formats and must come out
 * alike. Damaged files must raise an error with the clip's name in it.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace landrix {
namespace {

std::vector<std::uint8_t> Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                              const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> out;
    auto put = [&out](std::uint32_t v, int bytes) {
        // WAV numbers are little-endian, so the lowest byte goes first: 8000 is 0x1F40 and, in
        // four bytes, is written as 40 1F 00 00.
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto tag4 = [&out](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag4("RIFF");
    put(36 + static_cast<std::uint32_t>(data.size()), 4);
    tag4("WAVE");
    tag4("LIST");  // a chunk readers must skip
    // The chunk's size is 2, matching the two zero bytes after it, so a reader that skips by size
    // lands on the format chunk.
    put(2, 4);
    put(0, 2);
    tag4("fmt ");
    put(16, 4);
    put(tag, 2);
    put(channels, 2);
    put(rate, 4);
    // Bytes per second, then bytes per frame: 16-bit mono at 8000 Hz gives 16000 and 2.
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    tag4("data");
    put(static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

struct SampleCase {
    const char* name;
    std::uint16_t tag;
    std::uint16_t bits;
    std::vector<std::uint8_t> data;  // two frames of one channel: a half and a minus one
};

class WavSamples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSamples, EverySampleFormatReadsAsTheSameLevels) {
    const auto& c = GetParam();
    auto clip = WavFile::Read("tone", Wav(c.tag, 1, 8000, c.bits, c.data));
    // Reading samples[1] below is meaningful only if two frames were found, so a mismatch ends the
    // test here.
    ASSERT_EQ(clip->Samples(), 2);
    EXPECT_EQ(clip->Frequency(), 8000);
    std::vector<float> samples(2);
    clip->GetData(samples, 0);
    EXPECT_NEAR(samples[0], 0.5f, 0.01f);
    EXPECT_NEAR(samples[1], -1.0f, 0.01f);
}

std::vector<std::uint8_t> Floats() {
    std::vector<std::uint8_t> out(8);
    const float values[] = {0.5f, -1.0f};
    // Copies the floats in the machine's own byte order, which matches the file's on a
    // little-endian host.
    std::memcpy(out.data(), values, 8);
    return out;
}

// 8-bit samples are unsigned around 128, so 192 is (192 - 128) / 128 = 0.5 and 0 is -1. The wider
// integers are signed and little-endian: 00 40 is 0x4000, or 16384 / 32768 = 0.5, and 00 80 is -1.
// Tag 1 marks integer samples and tag 3 floats.
INSTANTIATE_TEST_SUITE_P(Formats, WavSamples,
                         ::testing::Values(SampleCase{"pcm8", 1, 8, {192, 0}},
                                           SampleCase{"pcm16", 1, 16, {0x00, 0x40, 0x00, 0x80}},
                                           SampleCase{"pcm24", 1, 24, {0, 0, 0x40, 0, 0, 0x80}},
                                           SampleCase{"pcm32", 1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0x80}},
                                           SampleCase{"float", 3, 32, Floats()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavFileTest, WhatItWritesReadsBack) {
    auto clip = AudioClip::Create("stereo", 3, 2, 22050);
    const std::vector<float> samples{0.0f, 0.25f, -0.5f, 0.75f, 1.0f, -1.0f};
    clip->SetData(samples, 0);
    auto back = WavFile::Read("back", WavFile::Write(*clip));
    EXPECT_EQ(back->Channels(), 2);
    EXPECT_EQ(back->Frequency(), 22050);
    std::vector<float> read(6);
    back->GetData(read, 0);
    // The tolerance leaves room for integer rounding; a 16-bit sample, for instance, holds 1.0 at
    // best as 32767 / 32768, about 0.00003 short.
    for (std::size_t i = 0; i < read.size(); ++i) EXPECT_NEAR(read[i], samples[i], 1e-4f) << i;
}

TEST(WavFileTest, ABrokenFileIsAnErrorNamingTheClip) {
    // In the last case the file ends with a 4-byte data size and 2 bytes of data, so size() - 6 is
    // the low byte of that size. Setting it to 0xFF claims 255 bytes where 2 exist.
    const std::vector<std::vector<std::uint8_t>> broken{
        {},
        {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '},
        Wav(2, 1, 8000, 4, {1, 2}),                                   // compressed
        Wav(1, 1, 8000, 16, {}),                                      // no samples
        [] { auto w = Wav(1, 1, 8000, 16, {0, 0}); w[w.size() - 6] = 0xFF; return w; }(),  // data runs past the end
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        try {
            WavFile::Read("Music.Music", broken[i]);
            ADD_FAILURE() << "case " << i << " read";
        } catch (const WavError& error) {
            EXPECT_NE(std::string(error.what()).find("Music.Music"), std::string::npos) << error.what();
        }
    }
    // A file that cannot be opened is reported with the same error type as a damaged one.
    EXPECT_THROW(WavFile::Load("none", "/nonexistent/clip.wav"), WavError);
}

}  // namespace
}  // namespace landrix
