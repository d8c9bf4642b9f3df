#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace landrix {

// Reads a whole sound file and decodes it with `read(name, bytes)`; the clip remembers the file as
// its source. A file that cannot be read throws Error naming the clip.
template <class Error, class Read>
std::shared_ptr<AudioClip> LoadClipFile(std::string name, const std::filesystem::path& path, Read read) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("Audio clip " + name + ": cannot read " + path.string());
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<AudioClip> clip = read(std::move(name), std::span<const std::uint8_t>(bytes));
    clip->SetSourcePath(path.string());
    return clip;
}

}  // namespace landrix
