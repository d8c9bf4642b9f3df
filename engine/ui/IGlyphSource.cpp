/*
 * Holds the one installed glyph source, falling back to fixed-width glyphs, and counts its
 * changes.
 */
#include "engine/ui/IGlyphSource.h"

#include "engine/ui/FixedWidthGlyphs.h"

namespace landrix {
namespace {
struct InstalledSource {
    const IGlyphSource* Source = nullptr;
    std::uint64_t Generation = 1;
};

InstalledSource& Installed() {
    static InstalledSource installed;
    return installed;
}
}  // namespace

const IGlyphSource& IGlyphSource::Current() {
    static const FixedWidthGlyphs fallback;
    const IGlyphSource* source = Installed().Source;
    return source ? *source : fallback;
}

void IGlyphSource::SetCurrent(const IGlyphSource* source) {
    // Reinstalling the same source must not discard caches: from generation 1, installing A gives
    // 2, A again stays 2, null gives 3.
    if (Installed().Source == source) return;
    Installed().Source = source;
    ++Installed().Generation;
}

std::uint64_t IGlyphSource::Generation() {
    return Installed().Generation;
}

}  // namespace landrix
