/*
 * Draws a list of simple primitives through the SDL renderer and checks the image, then checks how
 * textures are cached. Primitives builds the same list for both tests, with positions chosen so
 * that each feature has pixels of its own to probe. The second test changes and releases the
 * checker texture between draws to see that the cached copy follows it.
 */
#include "engine/platform/sdl/SdlDrawListRenderer.h"

#include <gtest/gtest.h>

#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

const Color32 Background(20, 30, 60, 255);
const Color32 Red(230, 40, 40, 255);
const Color32 Green(40, 200, 80, 255);

// A 4 x 4 checker texture of white and blue, drawn without filtering.
std::shared_ptr<Texture> Checker() {
    auto texture = std::make_shared<Texture>(4, 4, "checker");
    // Point filtering keeps the cell edges hard when four texels are stretched over 40 pixels, so
    // a probe inside a cell reads its exact colour.
    texture->SetFilter(FilterMode::Point);
    // Cells with an odd x + y are blue, so (0, 0) is white and (1, 0) is blue.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, (x + y) % 2 ? Color32(30, 60, 220, 255) : Color32(255, 255, 255, 255));
    }
    return texture;
}

// A background, a red triangle, a green quad cut by a clip rectangle, a textured quad and a
// half-transparent quad over the red triangle.
DrawList Primitives(const std::shared_ptr<Texture>& checker) {
    DrawList list;
    list.Reset(200, 160);
    list.AddClear(list.Bounds(), Background);
    const DrawVertex triangle[] = {{Vec2(10, 150), Red, Vec2()}, {Vec2(90, 150), Red, Vec2()}, {Vec2(50, 70), Red, Vec2()}};
    const int indices[] = {0, 1, 2};
    list.AddTriangles(nullptr, list.Bounds(), triangle, indices);
    // The quad covers x 100 to 190 and y 0 to 90 and so reaches past the clip rectangle on all
    // four sides. What remains is exactly the 40 x 60 clip area.
    list.AddQuad(nullptr, PixelRect{110, 10, 40, 60}, Vec2(100, 0), Vec2(90, 90), Vec2(), Vec2(1, 1), Green);
    list.AddQuad(checker, list.Bounds(), Vec2(10, 10), Vec2(40, 40), Vec2(), Vec2(1, 1), Color32(255, 255, 255, 255));
    // Has to come after the triangle, because blending uses what is already drawn. At y = 110 the
    // triangle spans x 30 to 70, so the quad's top corners just touch its sides and the whole quad
    // lies over red.
    list.AddQuad(nullptr, list.Bounds(), Vec2(30, 110), Vec2(40, 30), Vec2(), Vec2(1, 1), Color32(255, 255, 255, 128));
    return list;
}

TEST(SdlDrawListRenderer, DrawsTrianglesClipsTexturesAndBlendsAsTheGoldenShows) {
    testing::ScreenshotWindow window(200, 160);
    const auto image = window.Draw(Primitives(Checker()));
    ASSERT_TRUE(image);
    // Tolerance: 16 per channel on at most 0.2 % of the pixels.
    const testing::ImageTolerance tolerance;
    EXPECT_TRUE(testing::MatchesGolden(*image, "drawlist_primitives", tolerance));
    // Small shifts along either axis must fail against the same golden image, or the tolerance
    // would hide misplaced drawing.
    EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(*image, 3, 0), "drawlist_primitives", tolerance));
    EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(*image, 0, -2), "drawlist_primitives", tolerance));

    EXPECT_TRUE(Near(PixelAt(*image, 50, 100), Red)) << "inside the triangle";
    EXPECT_TRUE(Near(PixelAt(*image, 5, 155), Background));
    EXPECT_EQ(CountNear(*image, PixelRect{110, 10, 40, 60}, Green), 40 * 60) << "the clip rectangle is filled";
    EXPECT_TRUE(Near(PixelAt(*image, 105, 40), Background)) << "left of the clip";
    EXPECT_TRUE(Near(PixelAt(*image, 130, 75), Background)) << "below the clip";
    // The quad starts at (10, 10) and a cell is 10 pixels wide, so (15, 15) is the middle of cell
    // (0, 0) and (25, 15) the middle of cell (1, 0).
    EXPECT_TRUE(Near(PixelAt(*image, 15, 15), Color32(255, 255, 255, 255))) << "the checker's first cell";
    EXPECT_TRUE(Near(PixelAt(*image, 25, 15), Color32(30, 60, 220, 255))) << "its second cell";
    // Alpha 128 is about 0.502: red gives 230 + 25 x 0.502, about 242, and the other channels 40 +
    // 215 x 0.502, about 148. The tolerance of 3 absorbs rounding.
    EXPECT_TRUE(Near(PixelAt(*image, 35, 125), Color32(242, 147, 147, 255), 3)) << "half white over red";
}

TEST(SdlDrawListRenderer, ATextureIsUploadedAgainWhenItChangesAndDroppedWhenItIsGone) {
    testing::ScreenshotWindow window(200, 160);
    auto checker = Checker();
    EXPECT_TRUE(Near(PixelAt(*window.Draw(Primitives(checker)), 15, 15), Color32(255, 255, 255, 255)));
    // The texture object stays the same and only its content changes, so a cache that looked at
    // identity alone would still show white.
    checker->SetPixel(0, 0, Color32(250, 200, 0, 255));
    EXPECT_TRUE(Near(PixelAt(*window.Draw(Primitives(checker)), 15, 15), Color32(250, 200, 0, 255)));

    // A renderer of its own starts with an empty cache, so the counts below come from this test's
    // draws and not from those of the window.
    SdlDrawListRenderer renderer(window.Platform().Renderer());
    renderer.Draw(Primitives(checker));
    renderer.Draw(Primitives(checker));
    EXPECT_EQ(renderer.CachedTextures(), 1u) << "one upload per texture";
    // The draw lists were temporaries and are already gone, so this gives up the test's last
    // reference. The count is read after one more Draw, which gives the renderer its chance to
    // drop the entry.
    checker.reset();
    DrawList empty;
    empty.Reset(200, 160);
    renderer.Draw(empty);
    EXPECT_EQ(renderer.CachedTextures(), 0u);
}

}  // namespace
}  // namespace landrix
