#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace landrix {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// An image in memory: RGBA8 pixels, rows from the top down (row 0 is the top row, as in a PNG),
// straight (not premultiplied) alpha. A backend keeps its own GPU copy keyed by `Id()` and
// uploads again when `Version()` changes; every change of pixels or size bumps the version.
class Texture {
public:
    // A texture of the size, every pixel transparent black. Sizes below 1 become 1.
    Texture(int width, int height, std::string name = {});

    // Unique among the textures made by this process; never 0.
    std::uint64_t Id() const { return _id; }
    std::uint64_t Version() const { return _version; }
    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode filter) { _filter = filter; }
    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }

    // Width * Height pixels, row by row from the top.
    const std::vector<Color32>& Pixels() const { return _pixels; }
    // Outside the texture reads transparent black and writes nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    // Replaces every pixel; `pixels` must hold Width * Height of them (anything else is ignored
    // with an error in the log).
    void SetPixels(std::vector<Color32> pixels);
    // Writes a block of width * height pixels (row by row) with its top-left corner at x, y; the
    // part outside the texture is dropped.
    void SetPixelBlock(int x, int y, int width, int height, std::span<const Color32> pixels);
    void Fill(Color32 color);
    // A new size, every pixel transparent black again.
    void Resize(int width, int height);

private:
    std::uint64_t _id;
    std::uint64_t _version = 1;
    std::string _name;
    int _width;
    int _height;
    FilterMode _filter = FilterMode::Bilinear;
    TextureWrapMode _wrapMode = TextureWrapMode::Clamp;
    std::vector<Color32> _pixels;
};

}  // namespace landrix
