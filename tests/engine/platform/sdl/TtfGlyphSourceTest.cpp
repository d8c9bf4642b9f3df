/*
 * Loads the shipped regular and bold fonts and checks the measures, bitmaps and caching of their
 * glyphs. The expectations are mostly relations, such as bold being wider than regular or twice
 * the size giving twice the advance, so they do not depend on exact font units. The last argument
 * of the measuring and rasterising calls selects the bold face.
 */
#include "engine/platform/sdl/TtfGlyphSource.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Files.h"

namespace landrix {
namespace {

std::shared_ptr<const FontFile> Shipped(const char* name) {
    // The file is read as a string but used as raw bytes, which are copied one by one into the
    // font's byte vector.
    const std::string bytes = Files::ReadAllText(std::filesystem::path(LANDRIX_TEST_ASSETS_DIR) / "Fonts" / name);
    return std::make_shared<FontFile>(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

struct Glyphs {
    TtfGlyphSource source{Shipped("DejaVuSans.ttf"), Shipped("DejaVuSans-Bold.ttf")};
};

TEST(TtfGlyphSource, MeasuresScaleWithTheSizeAndDifferByGlyph) {
    Glyphs glyphs;
    const auto& source = glyphs.source;
    EXPECT_NEAR(source.Advance(U'W', 40.0f, false), 2.0f * source.Advance(U'W', 20.0f, false), 1e-4f);
    EXPECT_GT(source.Advance(U'W', 20.0f, false), 2.0f * source.Advance(U'i', 20.0f, false));
    EXPECT_GT(source.Advance(U'Ж', 20.0f, false), source.Advance(U'и', 20.0f, false));
    EXPECT_GT(source.Advance(U'a', 20.0f, true), source.Advance(U'a', 20.0f, false)) << "bold is wider";
    const FontMetrics metrics = source.Metrics(20.0f, false);
    EXPECT_GT(metrics.Ascent, metrics.Descent);
    EXPECT_GE(metrics.LineHeight, metrics.Ascent + metrics.Descent - 0.5f);
    // Negative kerning moves the second letter closer to the first.
    EXPECT_LT(source.Kerning(U'A', U'V', 40.0f, false), 0.0f) << "the face kerns AV";
}

TEST(TtfGlyphSource, AGlyphsInkSitsOnTheBaselineAndASpaceHasNone) {
    Glyphs glyphs;
    const GlyphBitmap x = glyphs.source.Rasterize(U'x', 32, false);
    ASSERT_GT(x.Width, 0);
    // Offsets count downwards from the baseline, so OffsetY + Height is the bottom edge: an offset
    // of -17 with a height of 17 ends at 0. One pixel of slack allows for antialiasing.
    EXPECT_NEAR(x.OffsetY + x.Height, 0, 1) << "x stands on the baseline";
    EXPECT_GT(*std::max_element(x.Alpha.begin(), x.Alpha.end()), 200);
    const GlyphBitmap p = glyphs.source.Rasterize(U'р', 32, false);
    EXPECT_GT(p.OffsetY + p.Height, 4) << "Cyrillic er reaches below the baseline";
    const GlyphBitmap space = glyphs.source.Rasterize(U' ', 32, false);
    // A glyph without ink gives an empty bitmap, so callers must expect zero width and no alpha
    // data.
    EXPECT_EQ(space.Width, 0);
    EXPECT_TRUE(space.Alpha.empty());
}

TEST(TtfGlyphSource, EachGlyphIsRasterisedOnce) {
    Glyphs glyphs;
    (void)glyphs.source.Rasterize(U'Д', 24, false);
    (void)glyphs.source.Rasterize(U'Д', 24, false);
    (void)glyphs.source.Rasterize(U'Д', 24, true);
    (void)glyphs.source.Rasterize(U'Д', 30, false);
    // Four requests make three entries: the repeated one is shared, while another face or another
    // size gets its own.
    EXPECT_EQ(glyphs.source.CachedGlyphs(), 3u);
}

TEST(TtfGlyphSource, AFileThatIsNoFontIsRefused) {
    auto broken = std::make_shared<FontFile>("broken.ttf", std::vector<std::uint8_t>{1, 2, 3});
    // The bold font is valid, so the exception must come from the broken regular one, already in
    // the constructor and not at the first glyph.
    EXPECT_THROW(TtfGlyphSource(broken, Shipped("DejaVuSans-Bold.ttf")), std::runtime_error);
}

}  // namespace
}  // namespace landrix
