/*
 * Stores an image as one row-major array, pixel (x, y) at y * width + x, and counts its changes.
 * The writing methods keep the array at exactly width * height entries and raise the version once
 * per accepted call, so one block write costs a single new version where a loop of SetPixel costs
 * one per pixel.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include <fmt/format.h>

#include "engine/app/Log.h"

namespace landrix {
namespace {
// Atomic, so textures made on different threads still get different ids; counting from 1 keeps 0
// free.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

// The pixel count uses the clamped members, which works because _width and _height are declared
// before _pixels.
Texture::Texture(int width, int height, std::string name)
    : _id(NextTextureId()),
      _name(std::move(name)),
      _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)] = color;
    ++_version;
}

void Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != _pixels.size()) {
        Log::Error(fmt::format("Texture '{}': {} pixels given for a {}x{} texture", _name, pixels.size(), _width,
                               _height));
        return;
    }
    _pixels = std::move(pixels);
    ++_version;
}

void Texture::SetPixelBlock(int x, int y, int width, int height, std::span<const Color32> pixels) {
    // A span too short for the block is ignored whole, without a new version.
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    // Starts past the rows above the texture, and likewise for columns: with x = -2 and width 5,
    // block columns 2 to 4 land in texture columns 0 to 2.
    for (int row = std::max(0, -y); row < height && y + row < _height; ++row) {
        for (int column = std::max(0, -x); column < width && x + column < _width; ++column) {
            _pixels[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x + column)] =
                pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
        }
    }
    ++_version;
}

void Texture::Fill(Color32 color) {
    std::fill(_pixels.begin(), _pixels.end(), color);
    ++_version;
}

// The id stays the same, and the old picture is lost even when the size does not change.
void Texture::Resize(int width, int height) {
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    _pixels.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), Color32());
    ++_version;
}

}  // namespace landrix
