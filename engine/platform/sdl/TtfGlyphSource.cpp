/*
 * Measures and rasterises glyphs for two TrueType faces through SDL2_ttf. Metrics, advances and
 * kerning are read from a face opened at one fixed size and scaled, so layout grows in proportion
 * to the size asked for. Rasterize instead opens the face at the real pixel size and trims the
 * drawn glyph to its ink. Const methods fill the stores of sized fonts, advances and bitmaps on
 * first use, so calls from several threads need outside locking.
 */
#include "engine/platform/sdl/TtfGlyphSource.h"

#include <algorithm>
#include <stdexcept>

namespace landrix {
namespace {

TtfFontPtr Open(const FontFile& file, int pixelSize) {
    // SDL_RWFromConstMem reads the bytes in place, so the FontFile must live as long as the font.
    // The 1 hands the stream to SDL2_ttf, which closes it even when opening fails.
    TtfFontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(file.Bytes.data(), static_cast<int>(file.Bytes.size())), 1,
                                   pixelSize));
    if (!font) throw std::runtime_error("Font " + file.Name + " could not be opened: " + TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

// Keeps fractions of a pixel: 35 measured at 64 gives 35 * 16 / 64 = 8.75 at size 16.
float Scaled(int measured, float size) {
    return static_cast<float>(measured) * size / static_cast<float>(TtfGlyphSource::MeasureSize);
}

}  // namespace

TtfGlyphSource::TtfGlyphSource(std::shared_ptr<const FontFile> regular, std::shared_ptr<const FontFile> bold) {
    if (!regular || !bold) throw std::invalid_argument("A glyph source needs a regular and a bold face.");
    // The order must match FaceOf, which picks index 1 for bold.
    _faces[0].File = std::move(regular);
    _faces[1].File = std::move(bold);
    for (auto& face : _faces) face.Measure = Open(*face.File, MeasureSize);
}

TTF_Font* TtfGlyphSource::AtSize(const Face& face, int pixelSize) const {
    // If Open throws, the entry stays null and the next call tries again.
    auto& font = face.Sizes[pixelSize];
    if (!font) font = Open(*face.File, pixelSize);
    return font.get();
}

FontMetrics TtfGlyphSource::Metrics(float size, bool bold) const {
    TTF_Font* font = FaceOf(bold).Measure.get();
    // SDL2_ttf gives the descent as a negative number for ink below the baseline, hence the sign
    // change.
    return {Scaled(TTF_FontLineSkip(font), size), Scaled(TTF_FontAscent(font), size),
            Scaled(-TTF_FontDescent(font), size)};
}

float TtfGlyphSource::Advance(char32_t codepoint, float size, bool bold) const {
    const Face& face = FaceOf(bold);
    auto found = face.Advances.find(codepoint);
    if (found == face.Advances.end()) {
        int advance = 0;
        // A failed lookup is stored as advance 0 too, so it is not repeated.
        if (TTF_GlyphMetrics32(face.Measure.get(), codepoint, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
            advance = 0;
        found = face.Advances.emplace(codepoint, advance).first;
    }
    return Scaled(found->second, size);
}

float TtfGlyphSource::Kerning(char32_t left, char32_t right, float size, bool bold) const {
    return Scaled(TTF_GetFontKerningSizeGlyphs32(FaceOf(bold).Measure.get(), left, right), size);
}

GlyphBitmap TtfGlyphSource::Rasterize(char32_t codepoint, int pixelSize, bool bold) const {
    const auto key = std::make_tuple(codepoint, pixelSize, bold);
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;
    GlyphBitmap glyph;
    TTF_Font* font = AtSize(FaceOf(bold), std::max(pixelSize, 1));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    SdlSurfacePtr drawn;
    // A glyph with an empty box, such as a space, is not drawn; its empty bitmap is still kept
    // below.
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0 && maxX > minX &&
        maxY > minY) {
        drawn.reset(TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}));
    }
    if (drawn) {
        SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        // The ink's bounds in the drawn surface. Its top row is the ascent line; across, the
        // glyph's own left bearing places it against the pen.
        int left = argb->w, top = argb->h, right = -1, bottom = -1;
        auto alphaAt = [&](int x, int y) {
            // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4
            // pixels, not by width.
            const auto* row = static_cast<const Uint32*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * (argb->pitch / 4);
            return static_cast<std::uint8_t>(row[x] >> 24);
        };
        for (int y = 0; y < argb->h; ++y) {
            for (int x = 0; x < argb->w; ++x) {
                if (alphaAt(x, y) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right >= left && bottom >= top) {
            glyph.Width = right - left + 1;
            glyph.Height = bottom - top + 1;
            glyph.OffsetX = minX;
            // Relative to the baseline, negative upwards: with an ascent of 15 and the first ink
            // in row 4, the offset is -11.
            glyph.OffsetY = top - TTF_FontAscent(font);
            glyph.Alpha.resize(static_cast<std::size_t>(glyph.Width) * static_cast<std::size_t>(glyph.Height));
            for (int y = 0; y < glyph.Height; ++y) {
                for (int x = 0; x < glyph.Width; ++x) {
                    glyph.Alpha[static_cast<std::size_t>(y * glyph.Width + x)] = alphaAt(left + x, top + y);
                }
            }
        }
    }
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

}  // namespace landrix
