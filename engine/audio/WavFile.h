#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace landrix {

// A WAV file that cannot be read as a clip; the message names the clip and what is wrong.
class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// RIFF WAVE: PCM at 8, 16, 24 or 32 bits, or 32-bit float, any channel count and rate.
class WavFile {
public:
    // Throws WavError.
    static std::shared_ptr<AudioClip> Read(std::string name, std::span<const std::uint8_t> bytes);
    // The clip remembers the path as its source. Throws WavError, also for a file that cannot be read.
    static std::shared_ptr<AudioClip> Load(std::string name, const std::filesystem::path& path);
    // 16-bit PCM of the clip's samples (clamped to -1..1).
    static std::vector<std::uint8_t> Write(const AudioClip& clip);
};

}  // namespace landrix
