#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/math/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace landrix {

// The glyphs drawn so far, rasterised once by the current glyph source (IGlyphSource) and packed
// in rows into one texture: white, the glyph's coverage in alpha, so a vertex colour tints it.
// The texture grows (taller) as glyphs arrive, up to a limit; past it a glyph is not drawn that
// frame and the atlas starts over at the next BeginFrame, as it does when the glyph source changes.
class GlyphAtlas {
public:
    // Where a glyph lies in the texture (empty for no ink) and its offset from the pen position
    // on the baseline to its top-left corner, in pixels, y down.
    struct Entry {
        PixelRect Area;
        int OffsetX = 0;
        int OffsetY = 0;
    };

    explicit GlyphAtlas(int width = 512, int height = 256, int maxHeight = 4096);

    void BeginFrame();
    const Entry& Get(char32_t codepoint, int pixelSize, bool bold);
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    // The texture coordinate of a point given in the texture's pixels.
    Vec2 UV(float x, float y) const;
    std::size_t GlyphCount() const { return _entries.size(); }

private:
    void Clear();
    // Finds room for a box of the size; false when there is none even at the largest height.
    bool Place(int width, int height, PixelRect& area);

    std::shared_ptr<Texture> _texture;
    int _maxHeight;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::uint64_t _generation = 0;
    bool _full = false;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

}  // namespace landrix
