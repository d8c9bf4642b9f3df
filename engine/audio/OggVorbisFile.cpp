/*
 * Decodes an Ogg Vorbis stream held in memory into one interleaved float buffer and makes a clip
 * of it. libvorbisfile pulls its input through the three callbacks, which work on a cursor over
 * the caller's bytes, so those must stay alive until Read returns. Decoding runs block by block
 * until the decoder reports the end, and a decoding error discards what was gathered and throws
 * OggVorbisError.
 */
#include "engine/audio/OggVorbisFile.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/audio/ClipFile.h"

namespace landrix {

namespace {

// The bytes libvorbisfile reads through its callbacks.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

// Follows fread: only whole items are copied and 0 means the end. With 10 bytes left and items of
// 4, it copies 2 items and leaves 2 bytes.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& stream = *static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (stream.bytes.size() - stream.position) / size);
    if (items == 0) return 0;
    std::memcpy(out, stream.bytes.data() + stream.position, items * size);
    stream.position += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& stream = *static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(stream.bytes.size());
    ogg_int64_t target = offset;
    if (whence == SEEK_CUR) target += static_cast<ogg_int64_t>(stream.position);
    else if (whence == SEEK_END) target += size;
    // A target equal to the size is allowed, as the decoder seeks to the end to find the stream's
    // length. A refused seek leaves the position alone.
    if (target < 0 || target > size) return -1;
    stream.position = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->position);
}

// The decoder, closed however the read ends once it has opened (a failed open leaves nothing to
// close).
struct OpenedStream {
    OggVorbis_File file{};
    bool open = false;
    OpenedStream() = default;
    // A copy would clear the same decoder twice.
    OpenedStream(const OpenedStream&) = delete;
    OpenedStream& operator=(const OpenedStream&) = delete;
    ~OpenedStream() {
        if (open) ov_clear(&file);
    }
};

}  // namespace

std::shared_ptr<AudioClip> OggVorbisFile::Read(std::string name, std::span<const std::uint8_t> bytes) {
    auto fail = [&name](const std::string& why) { return OggVorbisError("Audio clip " + name + ": " + why); };
    MemoryStream stream{bytes};
    // No close callback, since the bytes belong to the caller.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    OpenedStream opened;
    if (ov_open_callbacks(&stream, &opened.file, nullptr, 0, callbacks) < 0) throw fail("not an Ogg Vorbis stream");
    opened.open = true;
    const vorbis_info* info = ov_info(&opened.file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) throw fail("no channels or no sample rate");
    const int channels = info->channels;
    const long rate = info->rate;
    if (rate > std::numeric_limits<int>::max()) throw fail("the sample rate is out of range");

    std::vector<float> samples;
    for (;;) {
        float** planes = nullptr;
        int section = 0;
        // Up to 4096 frames per call. The planes belong to the decoder and last only until the
        // next call, so they are copied at once.
        const long frames = ov_read_float(&opened.file, &planes, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) throw fail(frames == OV_HOLE ? "the stream is broken midway" : "the stream cannot be decoded");
        const vorbis_info* now = ov_info(&opened.file, section);
        if (!now || now->channels != channels || now->rate != rate)
            throw fail("the channel count or rate changes midway");
        // Planes hold one channel each; stereo comes out as left 0, right 0, left 1, right 1.
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < channels; ++c) samples.push_back(planes[c][f]);
    }
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    if (frames == 0) throw fail("no samples");
    if (frames > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw fail("too long");
    // `fail` reads the name by reference, so it is moved out only after the last check.
    auto clip = AudioClip::Create(std::move(name), static_cast<int>(frames), channels, static_cast<int>(rate));
    clip->SetData(samples, 0);
    return clip;
}

std::shared_ptr<AudioClip> OggVorbisFile::Load(std::string name, const std::filesystem::path& path) {
    return LoadClipFile<OggVorbisError>(std::move(name), path, &OggVorbisFile::Read);
}

}  // namespace landrix
