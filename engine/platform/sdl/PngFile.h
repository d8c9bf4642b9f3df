#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

namespace landrix {

// PNG files through SDL2_image.
namespace PngFile {

// The image in the file, as a texture named `name`. Throws std::runtime_error with SDL2_image's
// reason when the file is missing or not a readable image.
std::shared_ptr<Texture> Read(const std::filesystem::path& file, std::string name);
// Writes the texture's pixels whole or not at all: a temporary file beside it, renamed over the
// target. Throws std::runtime_error when it cannot.
void Write(const Texture& image, const std::filesystem::path& file);

}  // namespace PngFile

}  // namespace landrix
