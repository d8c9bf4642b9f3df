/*
 * Computes font measures and solid block glyphs purely from the requested size, ignoring the bold
 * flag throughout, so layout gives the same numbers for both faces.
 */
#include "engine/ui/FixedWidthGlyphs.h"

#include <cmath>

namespace landrix {

FontMetrics FixedWidthGlyphs::Metrics(float size, bool) const {
    return {size, 0.8f * size, 0.2f * size};
}

float FixedWidthGlyphs::Advance(char32_t, float size, bool) const {
    return CharacterWidth * size;
}

float FixedWidthGlyphs::Kerning(char32_t, char32_t, float, bool) const {
    return 0.0f;
}

GlyphBitmap FixedWidthGlyphs::Rasterize(char32_t codepoint, int pixelSize, bool) const {
    GlyphBitmap glyph;
    if (codepoint == U' ' || codepoint == U'\n' || pixelSize <= 0) return glyph;
    // At pixelSize 20 the advance is 10 and the margin 1, giving a block 8 wide and 16 high.
    const float advance = CharacterWidth * static_cast<float>(pixelSize);
    const int margin = static_cast<int>(std::lround(advance * 0.1f));
    glyph.Width = static_cast<int>(std::lround(advance)) - 2 * margin;
    glyph.Height = static_cast<int>(std::lround(0.8f * static_cast<float>(pixelSize)));
    if (glyph.Width <= 0 || glyph.Height <= 0) return {};
    glyph.OffsetX = margin;
    // Since y runs down, minus the height puts the block's bottom edge on the baseline.
    glyph.OffsetY = -glyph.Height;
    glyph.Alpha.assign(static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(glyph.Height), 255);
    return glyph;
}

}  // namespace landrix
