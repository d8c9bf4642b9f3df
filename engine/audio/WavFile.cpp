/*
 * Converts between WAV bytes and clips. Reading walks the RIFF chunks, remembers the format and
 * the sample bytes, and decodes only after the walk, so the two chunks may come in either order.
 * Writing produces 16-bit PCM whatever the clip was read from, so a round trip can lose precision.
 * Multi-byte numbers are handled byte by byte in little-endian order, independent of the host.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/audio/ClipFile.h"

namespace landrix {

namespace {

std::uint32_t U32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

struct Format {
    std::uint16_t tag;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
};

constexpr std::uint16_t PcmTag = 1;
constexpr std::uint16_t FloatTag = 3;
constexpr std::uint16_t ExtensibleTag = 0xFFFE;

// Integer samples map to -1 up to just under 1; floats pass as stored. Read lets only 8, 16, 24
// and 32 bits through, so the default case is 32.
float Sample(const std::uint8_t* p, const Format& format) {
    switch (format.bits) {
        // 8-bit WAV samples are unsigned around 128: 0 gives -1, 128 gives 0, 255 gives about
        // 0.992.
        case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
        case 16: return static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        case 24: {
            std::int32_t v = std::int32_t(p[0]) | std::int32_t(p[1]) << 8 | std::int32_t(p[2]) << 16;
            // Extends the sign from bit 23: FF FF FF is 16777215, and taking off 16777216 gives
            // -1.
            if (v & 0x800000) v -= 0x1000000;
            return static_cast<float>(v) / 8388608.0f;
        }
        default: {
            const std::uint32_t bits = U32(p);
            if (format.tag == FloatTag) {
                float f;
                std::memcpy(&f, &bits, sizeof f);
                return f;
            }
            return static_cast<float>(static_cast<double>(static_cast<std::int32_t>(bits)) / 2147483648.0);
        }
    }
}

}  // namespace

std::shared_ptr<AudioClip> WavFile::Read(std::string name, std::span<const std::uint8_t> bytes) {
    auto fail = [&name](const std::string& why) { return WavError("Audio clip " + name + ": " + why); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF WAVE file");
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool hasData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const auto* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        // The subtraction cannot wrap, because the loop condition guarantees the 8 header bytes.
        if (size > bytes.size() - at - 8) throw fail("a chunk runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) throw fail("the format chunk is too short");
            format = Format{U16(chunk + 8), U16(chunk + 10), U32(chunk + 12), U16(chunk + 22)};
            // An extensible format carries the real tag in the first two bytes of its sub-format
            // field, 24 bytes into the chunk body.
            if (format->tag == ExtensibleTag && size >= 40) format->tag = U16(chunk + 32);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.subspan(at + 8, size);
            hasData = true;
        }
        // Chunks are padded to an even length: a body of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!format) throw fail("no format chunk");
    if (!hasData) throw fail("no data chunk");
    const bool pcm = format->tag == PcmTag &&
                     (format->bits == 8 || format->bits == 16 || format->bits == 24 || format->bits == 32);
    const bool floats = format->tag == FloatTag && format->bits == 32;
    if (!pcm && !floats)
        throw fail("unsupported sample format " + std::to_string(format->tag) + " at " +
                   std::to_string(format->bits) + " bits");
    if (format->channels == 0 || format->rate == 0) throw fail("no channels or no sample rate");
    // The checks above keep this from being zero. A trailing partial frame is dropped: 10 bytes of
    // 16-bit stereo give 2 frames.
    const std::size_t frameBytes = std::size_t(format->bits / 8) * format->channels;
    const std::size_t frames = data.size() / frameBytes;
    if (frames == 0) throw fail("no samples");
    std::vector<float> samples(frames * format->channels);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = Sample(data.data() + i * (format->bits / 8), *format);
    auto clip = AudioClip::Create(std::move(name), static_cast<int>(frames), format->channels,
                                  static_cast<int>(format->rate));
    clip->SetData(samples, 0);
    return clip;
}

std::shared_ptr<AudioClip> WavFile::Load(std::string name, const std::filesystem::path& path) {
    return LoadClipFile<WavError>(std::move(name), path, &WavFile::Read);
}

std::vector<std::uint8_t> WavFile::Write(const AudioClip& clip) {
    std::vector<float> samples(static_cast<std::size_t>(clip.Samples()) * static_cast<std::size_t>(clip.Channels()));
    clip.GetData(samples, 0);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // The header takes 44 bytes: 12 for RIFF and WAVE, 24 for the format chunk, 8 to open the data
    // chunk. The put helpers index without growing the buffer, so the writes must add up to this
    // size.
    std::vector<std::uint8_t> out(44 + dataBytes);
    std::size_t at = 0;
    auto put32 = [&out, &at](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    auto put16 = [&out, &at](std::uint16_t v) {
        out[at++] = static_cast<std::uint8_t>(v);
        out[at++] = static_cast<std::uint8_t>(v >> 8);
    };
    auto tag = [&out, &at](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(t[i]);
    };
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.Frequency());
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header, hence 44 - 8.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(PcmTag);
    put16(channels);
    put32(rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    put32(rate * channels * 2);
    put16(static_cast<std::uint16_t>(channels * 2));
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float s : samples) {
        // Scaling by 32767 keeps 1.0 inside the 16-bit range; Sample divides by 32768, so it reads
        // back as about 0.99997.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put16(static_cast<std::uint16_t>(v));
    }
    return out;
}

}  // namespace landrix
