#pragma once

#include <cstdint>
#include <vector>

namespace landrix {

// A font's vertical measures at a size, in the unit the size is given in: a line's height, and
// how far its glyphs reach above (ascent) and below (descent, positive) the baseline.
struct FontMetrics {
    float LineHeight = 0.0f;
    float Ascent = 0.0f;
    float Descent = 0.0f;
};

// One glyph's ink as an alpha mask, rows from the top. The bitmap's top-left corner sits at
// (OffsetX, OffsetY) pixels from the pen position on the baseline, x right and y down (a glyph
// that rises above the baseline has a negative OffsetY). No ink (a space): an empty bitmap.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    std::vector<std::uint8_t> Alpha;
};

// The font `Text` lays out with and the renderer draws from (regular and bold faces of one
// family). Measures scale with the size: they come back in the unit the size is in, so a text
// lays out in canvas units and draws at pixel size. Headless it is `FixedWidthGlyphs`; the window
// build installs one that measures and rasterises real glyphs.
class IGlyphSource {
public:
    virtual ~IGlyphSource() = default;

    virtual FontMetrics Metrics(float size, bool bold) const = 0;
    // How far the pen moves after the codepoint.
    virtual float Advance(char32_t codepoint, float size, bool bold) const = 0;
    // Added to the pen between the pair (usually negative or zero).
    virtual float Kerning(char32_t left, char32_t right, float size, bool bold) const = 0;
    // The glyph drawn at a whole pixel size. The renderer caches what it gets, by codepoint, size
    // and face, for as long as this source is the current one.
    virtual GlyphBitmap Rasterize(char32_t codepoint, int pixelSize, bool bold) const = 0;

    // The source in use: the one installed, else the fixed-width default.
    static const IGlyphSource& Current();
    // Installs a source (null: back to the default). It must stay alive until it is replaced.
    static void SetCurrent(const IGlyphSource* source);
    // Bumped whenever the current source changes, so caches of its glyphs know to start over.
    static std::uint64_t Generation();
};

}  // namespace landrix
