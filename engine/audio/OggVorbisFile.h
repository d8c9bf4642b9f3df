#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioClip.h"

namespace landrix {

// An Ogg file that cannot be read as a clip; the message names the clip and what is wrong.
class OggVorbisError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ogg Vorbis streams, decoded whole to float samples (libvorbisfile). A chained stream must keep
// one channel count and rate throughout.
class OggVorbisFile {
public:
    // Throws OggVorbisError.
    static std::shared_ptr<AudioClip> Read(std::string name, std::span<const std::uint8_t> bytes);
    // The clip remembers the path as its source. Throws OggVorbisError, also for a file that
    // cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string name, const std::filesystem::path& path);
};

}  // namespace landrix
