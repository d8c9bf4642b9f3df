#pragma once

#include "engine/ui/IGlyphSource.h"

namespace landrix {

// The headless font: every character half its size wide with no kerning, a line one size high
// (ascent 0.8, descent 0.2 of it). A character other than a space draws as a solid block filling
// its advance less a tenth on each side, from the ascent down to the baseline.
class FixedWidthGlyphs final : public IGlyphSource {
public:
    static constexpr float CharacterWidth = 0.5f;

    FontMetrics Metrics(float size, bool bold) const override;
    float Advance(char32_t codepoint, float size, bool bold) const override;
    float Kerning(char32_t left, char32_t right, float size, bool bold) const override;
    GlyphBitmap Rasterize(char32_t codepoint, int pixelSize, bool bold) const override;
};

}  // namespace landrix
