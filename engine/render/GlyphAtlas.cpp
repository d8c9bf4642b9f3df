/*
 * Rasterizes glyphs on first request and packs them into one texture that text quads sample from.
 * Get looks in _entries first; on a miss it asks the current IGlyphSource for a bitmap, finds room
 * with Place and copies the pixels in. Place fills horizontal shelves from the top and doubles the
 * texture's height when they run out. Starting over is left to BeginFrame, so a glyph's area stays
 * put while a frame is being built.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <vector>

#include "engine/ui/IGlyphSource.h"

namespace landrix {
namespace {
// Pixels left empty around each glyph, so bilinear filtering does not bleed neighbours in.
constexpr int kPadding = 1;

// Bold takes bit 0, the size bits 1 to 16 and the codepoint the bits above. Codepoint 65 at size
// 20 gives 8519720, and its bold form one more.
std::uint64_t Key(char32_t codepoint, int pixelSize, bool bold) {
    return (static_cast<std::uint64_t>(codepoint) << 17) | (static_cast<std::uint64_t>(pixelSize & 0xFFFF) << 1) |
           (bold ? 1u : 0u);
}
}  // namespace

GlyphAtlas::GlyphAtlas(int width, int height, int maxHeight)
    : _texture(std::make_shared<Texture>(width, height, "GlyphAtlas")), _maxHeight(std::max(maxHeight, height)) {
    _generation = IGlyphSource::Generation();
}

void GlyphAtlas::BeginFrame() {
    if (_full || _generation != IGlyphSource::Generation()) Clear();
}

// A texture that has grown keeps its height; only its contents and the packing position are reset.
void GlyphAtlas::Clear() {
    _entries.clear();
    _texture->Fill(Color32());
    _generation = IGlyphSource::Generation();
    _full = false;
    _shelfX = 0;
    _shelfY = 0;
    _shelfHeight = 0;
}

Vec2 GlyphAtlas::UV(float x, float y) const {
    return {x / static_cast<float>(_texture->Width()), y / static_cast<float>(_texture->Height())};
}

bool GlyphAtlas::Place(int width, int height, PixelRect& area) {
    const int boxWidth = width + 2 * kPadding;
    const int boxHeight = height + 2 * kPadding;
    // Only the height can grow, so a box wider than the texture never finds a place.
    if (boxWidth > _texture->Width()) return false;
    if (_shelfX + boxWidth > _texture->Width()) {
        _shelfY += _shelfHeight;
        _shelfX = 0;
        _shelfHeight = 0;
    }
    while (_shelfY + boxHeight > _texture->Height()) {
        // From height 256 with a limit of 1000, the texture grows to 512 and then refuses 1024.
        if (_texture->Height() * 2 > _maxHeight) return false;
        // Taller, keeping the rows already packed.
        const int oldHeight = _texture->Height();
        std::vector<Color32> pixels = _texture->Pixels();
        // The width stays the same, so the new pixels are whole rows at the end and areas already
        // handed out keep their coordinates.
        pixels.resize(pixels.size() * 2);
        _texture->Resize(_texture->Width(), oldHeight * 2);
        _texture->SetPixels(std::move(pixels));
    }
    area = {_shelfX + kPadding, _shelfY + kPadding, width, height};
    _shelfX += boxWidth;
    _shelfHeight = std::max(_shelfHeight, boxHeight);
    return true;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t codepoint, int pixelSize, bool bold) {
    const std::uint64_t key = Key(codepoint, pixelSize, bold);
    if (auto found = _entries.find(key); found != _entries.end()) return found->second;
    const GlyphBitmap bitmap = IGlyphSource::Current().Rasterize(codepoint, pixelSize, bold);
    Entry entry;
    entry.OffsetX = bitmap.OffsetX;
    entry.OffsetY = bitmap.OffsetY;
    // A glyph without ink, or with too little alpha data, is still stored with its offsets and an
    // empty area, so it is not rasterized again.
    const bool inked = bitmap.Width > 0 && bitmap.Height > 0 &&
                       bitmap.Alpha.size() >= static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height);
    if (inked) {
        if (!Place(bitmap.Width, bitmap.Height, entry.Area)) {
            // Not kept, so the glyph is tried again once the atlas has started over.
            _full = true;
            static const Entry none;
            return none;
        }
        std::vector<Color32> pixels(static_cast<std::size_t>(bitmap.Width) * static_cast<std::size_t>(bitmap.Height));
        // White with the coverage as alpha lets the vertex colour alone decide the text's colour.
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Color32(255, 255, 255, bitmap.Alpha[i]);
        _texture->SetPixelBlock(entry.Area.X, entry.Area.Y, bitmap.Width, bitmap.Height, pixels);
    }
    // The reference points into _entries, so it must not be held across Clear.
    return _entries.emplace(key, entry).first->second;
}

}  // namespace landrix
