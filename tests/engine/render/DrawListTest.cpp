/*
 * Checks the draw list and its textures as plain data, without a scene. Quads added one after
 * another share a command while texture and clip stay the same, and commands are cut to the window
 * size given to Reset. A texture's version number tells its users when the pixels have changed.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace landrix {
namespace {

// Covers exactly the 100 x 50 given to Reset, so this clip cuts nothing off.
const PixelRect kWindow{0, 0, 100, 50};

TEST(DrawListTest, TrianglesWithTheSameTextureAndClipShareOneCommandWithIndicesFromItsFirstVertex) {
    DrawList list;
    list.Reset(100, 50);
    auto texture = std::make_shared<const Texture>(4, 4);
    list.AddQuad(texture, kWindow, Vec2(0, 0), Vec2(10, 10), Vec2(0, 0), Vec2(1, 1), Color32(255, 0, 0, 255));
    list.AddQuad(texture, kWindow, Vec2(20, 0), Vec2(10, 10), Vec2(0, 0), Vec2(1, 1), Color32(0, 255, 0, 255));
    list.AddQuad(nullptr, kWindow, Vec2(40, 0), Vec2(10, 10), Vec2(0, 0), Vec2(1, 1), Color32(0, 0, 255, 255));
    list.AddQuad(nullptr, PixelRect{0, 0, 10, 10}, Vec2(40, 0), Vec2(10, 10), Vec2(0, 0), Vec2(1, 1),
                 Color32(0, 0, 255, 255));

    ASSERT_EQ(list.Commands().size(), 3u);
    const DrawCommand& shared = list.Commands()[0];
    EXPECT_EQ(shared.TextureRef, texture);
    // Two quads of 4 corners and 6 indices each. The third quad has another texture and the fourth
    // another clip, so each of those opens a new command.
    EXPECT_EQ(shared.VertexCount, 8);
    EXPECT_EQ(shared.IndexCount, 12);
    // The second quad's indices point at its own corners, counted from the command's first vertex.
    EXPECT_EQ(list.Indices()[static_cast<std::size_t>(shared.IndexOffset) + 6], 4);
    const DrawCommand& untextured = list.Commands()[1];
    EXPECT_EQ(untextured.VertexOffset, 8);
    EXPECT_EQ(untextured.IndexOffset, 12);
    // Indices start again from 0 in a new command; only VertexOffset says that its corners begin
    // at vertex 8.
    EXPECT_EQ(list.Indices()[static_cast<std::size_t>(untextured.IndexOffset)], 0);
    EXPECT_EQ(list.Vertices()[static_cast<std::size_t>(untextured.VertexOffset)].Position, Vec2(40, 0));
    EXPECT_EQ(list.Commands()[2].Clip, (PixelRect{0, 0, 10, 10}));
    EXPECT_EQ(list.TriangleCount(), 8u);
}

TEST(DrawListTest, ClearsAreCutToTheWindowAndNothingIsDrawnUnderAnEmptyClip) {
    DrawList list;
    list.Reset(100, 50);
    // x runs from 50 to 150 and is cut at 100; y runs from -10 to 20 and is cut at 0. That leaves
    // 50 x 20.
    list.AddClear(PixelRect{50, -10, 100, 30}, Color32(1, 2, 3, 255));
    // A clip with no width lets nothing through, so the quad adds no command and the clear stays
    // the only one.
    list.AddQuad(nullptr, PixelRect{0, 0, 0, 10}, Vec2(0, 0), Vec2(10, 10), Vec2(), Vec2(1, 1), Color32());
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].Kind, DrawCommandKind::Clear);
    EXPECT_EQ(list.Commands()[0].Clip, (PixelRect{50, 0, 50, 20}));
    EXPECT_EQ(list.Commands()[0].ClearColor, Color32(1, 2, 3, 255));
}

TEST(TextureTest, EveryPixelChangeBumpsTheVersionAndIdsAreUnique) {
    Texture a(2, 2);
    Texture b(2, 2);
    EXPECT_NE(a.Id(), b.Id());
    auto version = a.Version();
    a.SetPixel(1, 0, Color32(9, 9, 9, 9));
    EXPECT_GT(a.Version(), version);
    // Pixels are stored row by row, so (1, 0) is element 1.
    EXPECT_EQ(a.Pixels()[1], Color32(9, 9, 9, 9));
    version = a.Version();
    a.SetPixel(5, 5, Color32(1, 1, 1, 1));
    // A 2 x 2 texture needs four pixels, so three are refused as a whole.
    a.SetPixels(std::vector<Color32>(3));
    EXPECT_EQ(a.Version(), version) << "writes outside the texture or of the wrong size change nothing";
    a.Fill(Color32(4, 4, 4, 4));
    EXPECT_GT(a.Version(), version);
}

}  // namespace
}  // namespace landrix
