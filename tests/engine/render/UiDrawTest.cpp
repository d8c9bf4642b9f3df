#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/render/UiMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IGlyphSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace landrix {
namespace {

namespace Scenes = testing::RenderScenes;

const Color kRed(1, 0, 0), kGreen(0, 1, 0), kWhite(1, 1, 1);

class UiDrawTest : public testing::RenderFixture {
protected:
    Canvas& canvas = Scenes::MakeOverlayCanvas("Canvas");

    Image& ImageAt(Transform& parent, Rect area, Color color) {
        Image& image = Scenes::MakeRect("Image", parent, area).GetGameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
};

struct ScaledCase {
    const char* Name;
    int ScreenWidth, ScreenHeight;
    float Match;
    PixelRect Expected;  // of an element at (100, 200) sized 200 x 100 canvas units
};

class ScaledCanvasTest : public UiDrawTest, public ::testing::WithParamInterface<ScaledCase> {};

TEST_P(ScaledCanvasTest, AnElementsCornersFollowTheScalerInTheFrameTheScreenChanges) {
    const ScaledCase& c = GetParam();
    ImageAt(canvas.GetTransform(), Rect(100, 200, 200, 100), kRed);
    canvas.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.Match);
    // No frame runs between the new size and the drawing.
    Screen::SetResolution(c.ScreenWidth, c.ScreenHeight);
    Build();
    EXPECT_EQ(BoxOf(Color32(kRed)), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScaledCanvasTest,
    ::testing::Values(ScaledCase{"HalfByWidth", 540, 960, 0, PixelRect{50, 960 - 150, 100, 50}},
                      ScaledCase{"Reference", 1080, 1920, 0, PixelRect{100, 1920 - 300, 200, 100}},
                      // Landscape: 1920 / 1080 across, 1080 / 1920 up.
                      ScaledCase{"WideByHeight", 1920, 1080, 1, PixelRect{56, 1080 - 169, 113, 57}},
                      ScaledCase{"WideBetween", 1920, 1080, 0.5f, PixelRect{100, 1080 - 300, 200, 100}}),
    [](const ::testing::TestParamInfo<ScaledCase>& info) { return info.param.Name; });

TEST_F(UiDrawTest, AMaskClipsTheDrawingAndThePointersOfWhatLiesBelowIt) {
    auto area = Scenes::MakeMaskedScrollArea(canvas.GetTransform(), Rect(100, 100, 400, 300), 5, 150);
    Build();
    // 400 x 300 units at half scale, from (50, 50) pixels up the screen.
    const PixelRect viewport{50, 960 - 200, 200, 150};
    const Color32 firstRow(area.Rows[0]->GetColor());
    EXPECT_EQ(ClipOf(firstRow), viewport);

    // A nested mask leaves only the overlap.
    RectTransform& inner = Scenes::MakeRect("Inner", *area.Viewport, Rect(200, -100, 400, 300));
    inner.GetGameObject().AddComponent<RectMask>();
    Image& masked = ImageAt(inner, Rect(0, 0, 400, 300), kGreen);
    Build();
    EXPECT_EQ(ClipOf(Color32(kGreen)), (PixelRect{150, 960 - 150, 100, 100}));

    // Pointers: inside the row's rectangle but outside the viewport they miss. Scrolled up by 150,
    // the last row spans 50..150 units of the canvas, half below the viewport's bottom at 100.
    Image& last = *area.Rows[4];
    EXPECT_TRUE(last.Raycast(Vec2(100, 60), nullptr)) << "units (200, 120): inside both";
    EXPECT_FALSE(last.Raycast(Vec2(100, 40), nullptr)) << "units (200, 80): below the viewport";
    EXPECT_FALSE(masked.Raycast(Vec2(120, 70), nullptr)) << "inside the viewport, left of the inner mask";
    EXPECT_TRUE(masked.Raycast(Vec2(170, 70), nullptr));
    area.Viewport->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_TRUE(last.Raycast(Vec2(100, 40), nullptr)) << "a disabled mask clips nothing";
}

TEST_F(UiDrawTest, GraphicsDrawInHierarchyOrderFadedByTheirCanvasGroups) {
    RectTransform& panel = Scenes::MakeRect("Panel", canvas.GetTransform(), Rect(0, 0, 500, 500));
    ImageAt(panel, Rect(0, 0, 100, 100), kRed);
    Image& later = ImageAt(canvas.GetTransform(), Rect(0, 0, 100, 100), kGreen);
    ImageAt(panel, Rect(0, 0, 100, 100), kWhite);
    CanvasGroup& group = panel.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    Build();
    // The panel's children come before its later sibling, and fade with it.
    const Color32 faded(Color(1, 0, 0, 0.5f));
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"clear #000000", "#ff0000", "#ffffff", "#00ff00"}));
    EXPECT_EQ(TrianglesOf(faded), 2);
    group.SetAlpha(0);
    later.GetGameObject().SetActive(false);
    Build();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"clear #000000"})) << "nothing invisible or inactive is drawn";
}

// Distinct local x and y positions of a mesh's vertices, sorted.
std::pair<std::vector<float>, std::vector<float>> Grid(const UiMesh& mesh) {
    std::set<float> xs, ys;
    for (const auto& vertex : mesh.Vertices) {
        xs.insert(vertex.Position.x);
        ys.insert(vertex.Position.y);
    }
    return {{xs.begin(), xs.end()}, {ys.begin(), ys.end()}};
}

TEST_F(UiDrawTest, ASlicedImageKeepsItsCornersAndStretchesItsEdgesAndMiddle) {
    Image& panel = Scenes::MakeSlicedPanel(canvas.GetTransform(), Rect(0, 0, 200, 100));
    UiMesh mesh;
    UiMesh::ForImage(panel, Rect(0, 0, 200, 100), Color32(kWhite), mesh);
    EXPECT_EQ(mesh.Indices.size(), 9u * 6u);
    EXPECT_EQ(Grid(mesh).first, (std::vector<float>{0, 8, 192, 200}));
    EXPECT_EQ(Grid(mesh).second, (std::vector<float>{0, 8, 92, 100}));
    // The corners show the sprite's 8-pixel frame of its 24 pixels.
    for (const auto& vertex : mesh.Vertices) {
        const float expected = vertex.Position.x == 0 ? 0 : vertex.Position.x == 8 ? 1.0f / 3 : vertex.Position.x == 192 ? 2.0f / 3 : 1;
        EXPECT_NEAR(vertex.UV.x, expected, 1e-5f);
    }
    EXPECT_EQ(mesh.TextureRef, panel.GetSprite()->TextureRef);

    // Too small for its borders: they shrink alike and the middle vanishes.
    mesh.Clear();
    UiMesh::ForImage(panel, Rect(0, 0, 8, 100), Color32(kWhite), mesh);
    EXPECT_EQ(Grid(mesh).first, (std::vector<float>{0, 4, 8}));
}

struct FillCase {
    const char* Name;
    FillMethod Method;
    FillOrigin Origin;
    bool Clockwise;
    float Amount;
    Rect Covered;  // of a 200 x 100 image at the origin
};

class FilledImageTest : public UiDrawTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FilledImageTest, ShowsItsFillAmountFromItsOrigin) {
    const FillCase& c = GetParam();
    Image& image = ImageAt(canvas.GetTransform(), Rect(0, 0, 200, 100), kWhite);
    image.SetSprite(Scenes::FramedSprite(kRed, kGreen));
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.Method);
    image.SetFillOrigin(c.Origin);
    image.SetFillClockwise(c.Clockwise);
    image.SetFillAmount(c.Amount);
    UiMesh mesh;
    UiMesh::ForImage(image, Rect(0, 0, 200, 100), Color32(kWhite), mesh);
    const auto [xs, ys] = Grid(mesh);
    ASSERT_FALSE(xs.empty());
    EXPECT_NEAR(xs.front(), c.Covered.x, 1e-3f);
    EXPECT_NEAR(xs.back(), c.Covered.xMax(), 1e-3f);
    EXPECT_NEAR(ys.front(), c.Covered.y, 1e-3f);
    EXPECT_NEAR(ys.back(), c.Covered.yMax(), 1e-3f);
    // The texture is cut with the shape, never squeezed into it.
    for (const auto& vertex : mesh.Vertices) {
        EXPECT_NEAR(vertex.UV.x, vertex.Position.x / 200.0f, 1e-4f);
        EXPECT_NEAR(vertex.UV.y, 1.0f - vertex.Position.y / 100.0f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FilledImageTest,
    ::testing::Values(FillCase{"QuarterFromLeft", FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, Rect(0, 0, 50, 100)},
                      FillCase{"QuarterFromRight", FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, Rect(150, 0, 50, 100)},
                      FillCase{"HalfFromTop", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, Rect(0, 50, 200, 50)},
                      // From the bottom clockwise half a turn sweeps the left half.
                      FillCase{"RadialHalfClockwise", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, Rect(0, 0, 100, 100)},
                      FillCase{"RadialHalfAnticlockwise", FillMethod::Radial360, FillOrigin::Bottom, false, 0.5f, Rect(100, 0, 100, 100)},
                      FillCase{"RadialQuarterFromTop", FillMethod::Radial360, FillOrigin::Top, true, 0.25f, Rect(100, 50, 100, 50)}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.Name; });

TEST_F(UiDrawTest, APreservedAspectFitsTheSpriteCentredAndAnEmptyFillDrawsNothing) {
    Image& image = ImageAt(canvas.GetTransform(), Rect(0, 0, 200, 100), kWhite);
    image.SetSprite(Scenes::FramedSprite(kRed, kGreen));
    image.SetPreserveAspect(true);
    UiMesh mesh;
    UiMesh::ForImage(image, Rect(0, 0, 200, 100), Color32(kWhite), mesh);
    EXPECT_EQ(Grid(mesh).first, (std::vector<float>{50, 150}));
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0);
    mesh.Clear();
    UiMesh::ForImage(image, Rect(0, 0, 200, 100), Color32(kWhite), mesh);
    EXPECT_TRUE(mesh.Indices.empty());
}

// A proportional font: 'W' is wide, 'i' narrow, "AV" kerned closer; glyph bitmaps sit 2 pixels
// right of the pen and rise 3 pixels above the baseline.
class ProportionalGlyphs final : public IGlyphSource {
public:
    FontMetrics Metrics(float size, bool) const override { return {1.25f * size, size, 0.25f * size}; }
    float Advance(char32_t c, float size, bool bold) const override {
        const float base = c == U'W' ? 1.0f : c == U'i' ? 0.25f : 0.5f;
        return (bold ? base + 0.1f : base) * size;
    }
    float Kerning(char32_t left, char32_t right, float size, bool) const override {
        return left == U'A' && right == U'V' ? -0.2f * size : 0.0f;
    }
    GlyphBitmap Rasterize(char32_t c, int pixelSize, bool) const override {
        if (c == U' ') return {};
        GlyphBitmap bitmap{4, 3, 2, -3, {}};
        bitmap.Alpha.assign(12, static_cast<std::uint8_t>(pixelSize));
        return bitmap;
    }
};

class TextDrawTest : public UiDrawTest {
protected:
    void SetUp() override { Screen::SetResolution(1080, 1920); }
    void TearDown() override { IGlyphSource::SetCurrent(nullptr); }

    // The window-pixel top-left corners of the drawn glyph quads, in drawing order.
    std::vector<Vec2> GlyphCorners() {
        std::vector<Vec2> corners;
        for (const auto& command : list.Commands()) {
            if (command.TextureRef != builder.Glyphs().GetTexture()) continue;
            for (int i = 0; i < command.VertexCount; i += 4)
                corners.push_back(list.Vertices()[static_cast<std::size_t>(command.VertexOffset + i)].Position);
        }
        return corners;
    }
};

TEST_F(TextDrawTest, TheDrawnGlyphsAreTheLayoutsSoALinkIsFoundWhereItsInkIs) {
    const ProportionalGlyphs font;
    IGlyphSource::SetCurrent(&font);
    Text& text = Scenes::MakeText(canvas.GetTransform(), Rect(100, 1000, 400, 200),
                                  "AV <link=\"w\"><b>Wi</b></link>", 20, kWhite);
    Build();
    const auto layout = text.Layout();
    ASSERT_EQ(layout.size(), 5u);
    // A at 0, V kerned 4 back after A's 10, a space of 10, bold W of 22, bold i.
    EXPECT_FLOAT_EQ(layout[1].Box.x - layout[0].Box.x, 10 - 4);
    EXPECT_FLOAT_EQ(layout[4].Box.x - layout[3].Box.x, 22);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 6 + 10 + 10 + 22 + 7);
    const auto corners = GlyphCorners();
    ASSERT_EQ(corners.size(), 4u) << "the space has no ink";
    // The layout's top line: 25 high, baseline 20 below the rectangle's top at 1200 units.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto& glyph = layout[i < 2 ? i : i + 1];
        EXPECT_FLOAT_EQ(corners[i].x, std::round(100 + glyph.Box.x + 2));
        EXPECT_FLOAT_EQ(glyph.Baseline, 200 - 20);
        EXPECT_FLOAT_EQ(corners[i].y, 1920 - (1000 + glyph.Baseline + 3));
        // Over the glyph's ink, the pointer finds the link exactly for the linked characters.
        const Vec2 ink(corners[i].x + 1, 1920 - corners[i].y - 1);
        EXPECT_EQ(text.FindIntersectingLink(ink, nullptr), i >= 2 ? 0 : -1) << "glyph " << i;
    }
}

TEST_F(TextDrawTest, RichTextRunsDrawInTheirColourAndSizeAndCyrillicIsOneGlyphACharacter) {
    Scenes::MakeText(canvas.GetTransform(), Rect(0, 1000, 1000, 200),
                     "Привет, <color=#00ff00>мир</color> <size=40>Ж</size>", 20, kWhite);
    Build();
    EXPECT_EQ(TrianglesOf(Color32(kWhite)), 2 * 8) << "Привет, and Ж";
    EXPECT_EQ(TrianglesOf(Color32(kGreen)), 2 * 3);
    // Headless glyphs are blocks 0.8 of the size high.
    const PixelRect big = BoxOf(Color32(kWhite));
    EXPECT_EQ(big.Height, 32);
}

TEST_F(TextDrawTest, ATextInAScaledCanvasIsRasterisedAtItsPixelSize) {
    Screen::SetResolution(540, 960);
    Scenes::MakeText(canvas.GetTransform(), Rect(0, 1000, 1000, 200), "ab", 40, kWhite);
    Build();
    // 40 units at half scale: 20-pixel glyphs, 10 apart, blocks 8 wide and 16 high.
    const auto corners = GlyphCorners();
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_FLOAT_EQ(corners[1].x - corners[0].x, 10);
    EXPECT_EQ(BoxOf(Color32(kWhite)).Height, 16);
}

}  // namespace
}  // namespace landrix
