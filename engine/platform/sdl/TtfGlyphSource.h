#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "engine/assets/FontFile.h"
#include "engine/platform/sdl/SdlHandles.h"
#include "engine/ui/IGlyphSource.h"

namespace landrix {

// Real glyphs from a regular and a bold TrueType face through SDL2_ttf. Measures come from the
// faces opened at MeasureSize pixels and scale with the size asked for; glyphs are rasterised
// at the pixel size asked for, anti-aliased, and kept: each glyph is drawn by SDL2_ttf once.
// Both files must outlive the source.
class TtfGlyphSource final : public IGlyphSource {
public:
    static constexpr int MeasureSize = 64;

    // Throws std::runtime_error when a face cannot be opened.
    TtfGlyphSource(std::shared_ptr<const FontFile> regular, std::shared_ptr<const FontFile> bold);

    FontMetrics Metrics(float size, bool bold) const override;
    float Advance(char32_t codepoint, float size, bool bold) const override;
    float Kerning(char32_t left, char32_t right, float size, bool bold) const override;
    GlyphBitmap Rasterize(char32_t codepoint, int pixelSize, bool bold) const override;

    // Glyph bitmaps kept so far.
    std::size_t CachedGlyphs() const { return _glyphs.size(); }

private:
    struct Face {
        std::shared_ptr<const FontFile> File;
        TtfFontPtr Measure;
        mutable std::map<int, TtfFontPtr> Sizes;
        mutable std::unordered_map<char32_t, int> Advances;  // at MeasureSize
    };

    const Face& FaceOf(bool bold) const { return _faces[bold ? 1 : 0]; }
    TTF_Font* AtSize(const Face& face, int pixelSize) const;

    TtfLibrary _library;
    Face _faces[2];
    mutable std::map<std::tuple<char32_t, int, bool>, GlyphBitmap> _glyphs;
};

}  // namespace landrix
