/*
 * Checks how glyphs are rasterised into one shared texture, found again on later use, and thrown
 * away when the atlas has filled up or the glyph source has changed. Get may grow the texture;
 * BeginFrame is where the atlas starts over.
 */
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include "engine/ui/FixedWidthGlyphs.h"
#include "engine/ui/IGlyphSource.h"

namespace landrix {
namespace {

class GlyphAtlasTest : public ::testing::Test {
protected:
    // The current source is shared by all tests and one of them points it at a local object, so it
    // must not stay set.
    void TearDown() override { IGlyphSource::SetCurrent(nullptr); }
};

TEST_F(GlyphAtlasTest, GlyphsAreRasterisedOnceAndGrowTheTextureKeepingThoseAlreadyPacked) {
    GlyphAtlas atlas(64, 32, 128);
    const GlyphAtlas::Entry first = atlas.Get(U'A', 20, false);
    ASSERT_FALSE(first.Area.Empty());
    EXPECT_EQ(first.Area.Width, 8);
    EXPECT_EQ(first.OffsetY, -16);
    EXPECT_EQ(atlas.GetTexture()->GetPixel(first.Area.X, first.Area.Y), Color32(255, 255, 255, 255));
    EXPECT_EQ(atlas.GetTexture()->GetPixel(first.Area.X - 1, first.Area.Y), Color32()) << "padding";
    const auto version = atlas.GetTexture()->Version();
    atlas.Get(U'A', 20, false);
    EXPECT_EQ(atlas.GetTexture()->Version(), version) << "a second use rasterises nothing";
    EXPECT_TRUE(atlas.Get(U' ', 20, false).Area.Empty());

    // Twelve more glyphs, 8 pixels wide plus padding, do not fit in one row of 64, and the further
    // rows need more than the 32 pixels of height.
    for (char32_t c = U'B'; c < U'B' + 12; ++c) EXPECT_FALSE(atlas.Get(c, 20, false).Area.Empty());
    EXPECT_GT(atlas.GetTexture()->Height(), 32);
    EXPECT_EQ(atlas.GetTexture()->GetPixel(first.Area.X, first.Area.Y), Color32(255, 255, 255, 255));
    // Only the height grows, so U is still divided by 64.
    EXPECT_EQ(atlas.UV(static_cast<float>(first.Area.X), 0).x,
              static_cast<float>(first.Area.X) / 64.0f);
}

TEST_F(GlyphAtlasTest, AFullAtlasSkipsGlyphsThenStartsOverAsDoesANewGlyphSource) {
    // Size and limit are equal, so this atlas cannot grow, and glyphs without room come back with
    // an empty area.
    GlyphAtlas atlas(32, 32, 32);
    int placed = 0;
    for (char32_t c = U'a'; c <= U'z'; ++c) placed += atlas.Get(c, 20, false).Area.Empty() ? 0 : 1;
    EXPECT_LT(placed, 26);
    atlas.BeginFrame();
    EXPECT_EQ(atlas.GlyphCount(), 0u);
    EXPECT_FALSE(atlas.Get(U'z', 20, false).Area.Empty());

    const FixedWidthGlyphs other;
    IGlyphSource::SetCurrent(&other);
    // The z just placed is dropped although there is room, because it was drawn by the previous
    // source.
    atlas.BeginFrame();
    EXPECT_EQ(atlas.GlyphCount(), 0u);
}

}  // namespace
}  // namespace landrix
