#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace landrix {

// A font file's bytes as loaded from the catalog; a glyph source opens its faces from them.
struct FontFile {
    FontFile(std::string name, std::vector<std::uint8_t> bytes) : Name(std::move(name)), Bytes(std::move(bytes)) {}
    std::string Name;
    std::vector<std::uint8_t> Bytes;
};

}  // namespace landrix
