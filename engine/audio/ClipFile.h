#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/app/Files.h"
#include "engine/audio/AudioClip.h"

namespace landrix {

// Reads a whole sound file and decodes it with `read(name, bytes)`; the clip remembers the file as
// its source. A file that cannot be read throws Error naming the clip.
template <class Error, class Read>
std::shared_ptr<AudioClip> LoadClipFile(std::string name, const std::filesystem::path& path, Read read) {
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Files::ReadAllBytes(path);
    } catch (const FileError& error) {
        throw Error("Audio clip " + name + ": " + error.what());
    }
    std::shared_ptr<AudioClip> clip = read(std::move(name), std::span<const std::uint8_t>(bytes));
    clip->SetSourcePath(path.string());
    return clip;
}

}  // namespace landrix
