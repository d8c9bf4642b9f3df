/*
 * Builds small scenes, has the fixture's builder turn them into a draw list, and checks the order
 * of what is drawn, how it is clipped and where its corners land. Objects get plain colours of
 * their own, because the fixture's queries find an object's output by vertex colour alone. A test
 * may change the scene and call Build again on the same list. The screen is 540 x 960 unless a
 * test resizes it; pixel rows count down from the top, while viewports and canvas units count up
 * from the bottom.
 */
#include "engine/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/RenderFixture.h"

namespace landrix {
namespace {

using testing::Hex;
namespace Scenes = testing::RenderScenes;

// kGray appears as #808080 in the expected sequences, since half of 255 is rounded up to 128.
const Color kRed(1, 0, 0), kGreen(0, 1, 0), kBlue(0, 0, 1), kYellow(1, 1, 0), kMagenta(1, 0, 1), kCyan(0, 1, 1),
    kWhite(1, 1, 1), kGray(0.5f, 0.5f, 0.5f);

class DrawListBuilderTest : public testing::RenderFixture {
protected:
    // A unit box whose layer decides which cameras see it, by way of their culling masks.
    GameObject& BoxOnLayer(Vec3 position, Color color, int layer) {
        GameObject& box = Scenes::MakeBox(position, Vec3::one, color);
        box.SetLayer(layer);
        return box;
    }
    // A rectangle of plain colour with no sprite; area is in canvas units from the parent's lower
    // left corner.
    Image& ImageIn(Canvas& canvas, Rect area, Color color) {
        Image& image = Scenes::MakeRect("Image", canvas.GetTransform(), area).GetGameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
};

TEST_F(DrawListBuilderTest, CamerasDrawByDepthWithTheirMasksCanvasesAndStacksThenOverlayCanvasesBySortingOrder) {
    // Two base cameras side by side, each seeing only its own layer.
    Camera& right = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, false, kBlue);
    // left keeps the default depth, so it is drawn first although it is created second.
    right.SetDepth(1);
    right.SetViewportRect(Rect(0.5f, 0, 0.5f, 1));
    right.SetCullingMask(LayerMask::Bit(0));
    Camera& left = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, false, kGreen);
    left.SetViewportRect(Rect(0, 0, 0.5f, 1));
    left.SetCullingMask(LayerMask::Bit(8));
    Camera& overlay = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, false, Color::black);
    overlay.SetRenderType(CameraRenderType::Overlay);
    overlay.SetViewportRect(Rect(0.5f, 0, 0.5f, 1));
    overlay.SetCullingMask(LayerMask::Bit(9));
    // An overlay camera is drawn as part of the stack of its base camera and clears nothing: its
    // black clear colour is missing between the cyan and the magenta entry below.
    right.AddToCameraStack(overlay);
    BoxOnLayer(Vec3::zero, kRed, 0);
    BoxOnLayer(Vec3::zero, kYellow, 8);
    BoxOnLayer(Vec3(0, 0, -2), kMagenta, 9);

    Canvas& onCamera = Scenes::MakeOverlayCanvas("CameraCanvas");
    onCamera.SetRenderMode(RenderMode::ScreenSpaceCamera);
    onCamera.SetWorldCamera(&right);
    // Five units ahead of a camera at z = -10 is z = -5, between the camera and the red box.
    onCamera.SetPlaneDistance(5);
    ImageIn(onCamera, Rect(700, 100, 200, 200), kCyan);
    // Created before Bottom but drawn after it, because sorting order 5 comes after -1.
    ImageIn(Scenes::MakeOverlayCanvas("Top", 5), Rect(0, 0, 100, 100), kWhite);
    ImageIn(Scenes::MakeOverlayCanvas("Bottom", -1), Rect(0, 0, 100, 100), kGray);

    Build();
    // The frame's own black clear comes first. Then left clears and draws its yellow box; right
    // clears, draws its red box, its canvas and lastly its stacked overlay camera; the overlay
    // canvases end the frame. Creation order would give a different list, so each entry depends on
    // depth, stack or sorting order.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"clear #000000", "clear #00ff00", Hex(kYellow), "clear #0000ff",
                                                    Hex(kRed), Hex(kCyan), Hex(kMagenta), Hex(kGray), Hex(kWhite)}));
    // Each camera's triangles are cut to its own half of the window.
    EXPECT_EQ(ClipOf(Color32(kYellow)), (PixelRect{0, 0, 270, 960}));
    EXPECT_EQ(ClipOf(Color32(kRed)), (PixelRect{270, 0, 270, 960}));
    EXPECT_EQ(ClipOf(Color32(kMagenta)), (PixelRect{270, 0, 270, 960}));
    EXPECT_EQ(list.Commands()[1].Clip, (PixelRect{0, 0, 270, 960})) << "a camera clears its viewport only";
    // Overlay canvases belong to no camera, so their clip is the whole window.
    EXPECT_EQ(ClipOf(Color32(kWhite)), list.Bounds());
}

TEST_F(DrawListBuilderTest, CamerasThatDoNotClearOrRenderToATextureLeaveTheFrameAlone) {
    Camera& hidden = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, false, kBlue);
    // A camera that renders to a texture adds neither its blue clear nor its triangles to the
    // window's frame.
    hidden.SetRendersToTexture(true);
    Camera& plain = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, false, kGreen);
    // Clearing depth only leaves the colours alone, so no green clear appears and the one black
    // entry is the frame's own.
    plain.SetClearFlags(CameraClearFlags::Depth);
    Scenes::MakeBox(Vec3::zero, Vec3::one, kRed);
    Build();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"clear #000000", Hex(kRed)}));
}

TEST_F(DrawListBuilderTest, ATriangleCrossingTheNearPlaneIsCutThereInsteadOfWrappingBehindTheCamera) {
    Screen::SetResolution(100, 100);
    Camera& camera = Scenes::MakeCamera(Vec3::zero, Vec3::forward, false, kBlue);
    // At 90 degrees in a square window, the view reaches d units to each side at distance d. The
    // point (1, -1, 1) therefore lands exactly on the window's lower right corner, (100, 100).
    camera.SetFieldOfView(90);
    camera.SetNearClipPlane(1);
    // A floor one unit below the eye, from behind the camera to far in front.
    GameObject& floor = GameObject::Create("Floor");
    // Laid flat around z = 5, the 20 units of length run from z = -5 to z = 15. Corners behind the
    // eye would flip sides when divided by their negative depth, so the cut must come before the
    // projection.
    floor.GetTransform().SetPositionAndRotation(Vec3(0, -1, 5), Quaternion::Euler(90, 0, 0));
    floor.AddComponent<MeshRenderer>().SetMesh(
        std::make_shared<Mesh>(MeshPrimitives::Quad(Vec2(2, 20), Color32(kRed))));
    Build();

    ASSERT_GT(TrianglesOf(Color32(kRed)), 0) << "the floor faces up, towards the camera above it";
    float lowest = 0;
    for (const auto& vertex : list.Vertices()) {
        ASSERT_TRUE(std::isfinite(vertex.Position.x) && std::isfinite(vertex.Position.y));
        // The floor's x of -1 to 1 fills 0 to 100 pixels at the near plane and narrows with
        // distance, so a vertex outside this range means a bad cut.
        EXPECT_GE(vertex.Position.x, -0.01f);
        EXPECT_LE(vertex.Position.x, 100.01f);
        // Window y grows downwards, so the lowest point on screen has the largest y.
        lowest = std::max(lowest, vertex.Position.y);
    }
    // The cut edge lies on the near plane, one unit down at one unit ahead: the window's bottom.
    EXPECT_NEAR(lowest, 100.0f, 0.01f);
    EXPECT_EQ(BoxOf(Color32(kRed)).X, 0);
    EXPECT_EQ(BoxOf(Color32(kRed)).Width, 100);

    // The far plane now lies at 1.5, and the moved floor runs from z = 10 to z = 30, so nothing of
    // it is left to draw.
    camera.SetFarClipPlane(0.5f + 1.0f);
    floor.GetTransform().SetPosition(Vec3(0, -1, 20));
    Build();
    EXPECT_EQ(TrianglesOf(Color32(kRed)), 0) << "wholly beyond the far plane";
}

TEST_F(DrawListBuilderTest, ACameraCanvasFillsItsCamerasViewport) {
    Camera& camera = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, false, kGray);
    // The upper right quarter: measured from the bottom, 0.5 to 1 of the height is pixel rows 0 to
    // 480.
    camera.SetViewportRect(Rect(0.5f, 0.5f, 0.5f, 0.5f));
    Canvas& canvas = Scenes::MakeOverlayCanvas("CameraCanvas");
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    RectTransform& whole = Scenes::MakeRect("Whole", canvas.GetTransform(), Rect());
    // Anchored from corner to corner with no offsets, the image takes on the size of the canvas,
    // so its box shows what the canvas covers.
    whole.SetAnchorMax(Vec2(1, 1));
    whole.GetGameObject().AddComponent<Image>().SetColor(kWhite);
    Build();
    EXPECT_EQ(BoxOf(Color32(kWhite)), (PixelRect{270, 0, 270, 480}));
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.25f) << "270 pixels across of the 1080 the canvas is made for";
}

TEST_F(DrawListBuilderTest, ASpriteIsItsPixelsOverPixelsPerUnitAroundItsPivotSeenFromEitherSide) {
    Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, true, kGray);  // 160 pixels a unit
    auto sprite = Scenes::FramedSprite(kRed, kGreen);
    // Copied so that the cut, pivot and density can be set without changing the sprite it came
    // from.
    auto cut = std::make_shared<Sprite>(*sprite);
    cut->TextureRect = Rect(8, 0, 16, 8);  // the top right of the 24 x 24 texture
    cut->Pivot = Vec2(0, 0);
    // 16 x 8 texels at 8 a unit make 2 x 1 units, or 320 x 160 pixels at this camera's scale.
    cut->PixelsPerUnit = 8;
    GameObject& object = GameObject::Create("Sprite");
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(cut);
    renderer.SetColor(kWhite);
    Build();
    // Two units wide and one high, from the pivot at the centre of the view up and right.
    EXPECT_EQ(BoxOf(Color32(kWhite)), (PixelRect{270, 480 - 160, 320, 160}));
    float minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (const auto& vertex : list.Vertices()) {
        // Only the sprite is white, so this keeps any other vertex out of the UV range. Texture
        // rows count from the top: the cut covers U from 8/24 to 24/24 and V from 0 to 8/24.
        if (!(vertex.Color == Color32(kWhite))) continue;
        minU = std::min(minU, vertex.UV.x), maxU = std::max(maxU, vertex.UV.x);
        minV = std::min(minV, vertex.UV.y), maxV = std::max(maxV, vertex.UV.y);
    }
    EXPECT_FLOAT_EQ(minU, 8.0f / 24);
    EXPECT_FLOAT_EQ(maxU, 1);
    EXPECT_FLOAT_EQ(minV, 0);
    EXPECT_FLOAT_EQ(maxV, 8.0f / 24);
    // The sprite reaches x = 590 in a window 540 wide. Its corners stay uncut in the list, and the
    // clip is what limits it to the window.
    EXPECT_EQ(ClipOf(Color32(kWhite)), list.Bounds());

    // Half a turn about the pivot swings the sprite to the left of x = 270. Both triangles must
    // survive, so a sprite is not culled from behind as a box's faces are.
    object.GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    Build();
    EXPECT_EQ(TrianglesOf(Color32(kWhite)), 2) << "from behind, mirrored";
    EXPECT_EQ(BoxOf(Color32(kWhite)), (PixelRect{270 - 320, 480 - 160, 320, 160}));
}

TEST_F(DrawListBuilderTest, AWorldCanvasIsDrawnByTheCamerasThatSeeItsLayerAfterTheirWorld) {
    Camera& sees = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, true, kGray);
    sees.SetViewportRect(Rect(0, 0, 0.5f, 1));
    Camera& blind = Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, true, kBlue);
    blind.SetViewportRect(Rect(0.5f, 0, 0.5f, 1));
    blind.SetDepth(1);
    // Every layer but the canvas's own, so blind still sees the red box but not the sign.
    blind.SetCullingMask(~LayerMask::Bit(5));
    Scenes::MakeBox(Vec3(0, 0, 5), Vec3::one, kRed);
    Canvas& sign = Scenes::MakeOverlayCanvas("Sign");
    sign.SetRenderMode(RenderMode::WorldSpace);
    sign.GetGameObject().SetLayer(5);
    auto& rect = dynamic_cast<RectTransform&>(sign.GetTransform());
    rect.SetSizeDelta(Vec2(100, 100));
    rect.SetPosition(Vec3::zero);
    rect.SetLocalScale(Vec3(0.01f, 0.01f, 0.01f));  // one unit square at the origin
    RectTransform& whole = Scenes::MakeRect("Whole", rect, Rect());
    whole.SetAnchorMax(Vec2(1, 1));
    whole.GetGameObject().AddComponent<Image>().SetColor(kWhite);
    Build();
    // Both cameras clear and draw the red box, but white appears once, after the world of the
    // camera that sees its layer.
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"clear #000000", "clear #808080", Hex(kRed), Hex(kWhite),
                                                    "clear #0000ff", Hex(kRed)}));
    // 160 pixels a unit in a 270-pixel-wide viewport: centred at (135, 480).
    EXPECT_EQ(BoxOf(Color32(kWhite)), (PixelRect{135 - 80, 480 - 80, 160, 160}));
}

// One kind of camera and how the same near box must look through it.
struct ProjectionCase {
    bool Orthographic;
    // The near box's front face: left, top, height in pixels; triangles drawn for it.
    float Left, Top, Height;
    int NearTriangles;
};

// The scene fixture already derives from gtest's Test, so the parameter comes in through the bare
// interface instead of TestWithParam.
class ProjectionTest : public DrawListBuilderTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(ProjectionTest, TheSameBoxesProjectCulledAndOrderedBackToFront) {
    const ProjectionCase& expected = GetParam();
    Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, expected.Orthographic, kGray);
    Scenes::MakeBox(Vec3(-1, 0, 0), Vec3::one, kRed);
    // Made second and farther away, so finding green first in the sequence shows that distance
    // decides and not creation order. The front faces are 9.5 and 19.5 units from the camera.
    Scenes::MakeBox(Vec3(1, 0, 10), Vec3::one, kGreen);
    Build();

    EXPECT_EQ(Sequence(), (std::vector<std::string>{"clear #000000", "clear #808080", Hex(kGreen), Hex(kRed)}))
        << "the far box first";
    const PixelRect near = BoxOf(Color32(kRed));
    // BoxOf gives whole pixels while the perspective case expects fractions, such as a left edge
    // of 138.75, hence the tolerance of one pixel.
    EXPECT_NEAR(near.X, expected.Left, 1.0f);
    EXPECT_NEAR(near.Y, expected.Top, 1.0f);
    EXPECT_NEAR(near.Height, expected.Height, 1.0f);
    EXPECT_EQ(TrianglesOf(Color32(kRed)), expected.NearTriangles);
    const PixelRect far = BoxOf(Color32(kGreen));
    if (expected.Orthographic) {
        EXPECT_EQ(far.Height, near.Height) << "distance does not shrink an orthographic view";
    } else {
        // Size on screen falls with distance, so the heights relate as 9.5 to 19.5, about 0.49.
        EXPECT_NEAR(static_cast<float>(far.Height) / static_cast<float>(near.Height), 9.5f / 19.5f, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, ProjectionTest,
    ::testing::Values(
        // 3 units of half height over 480 pixels: 160 pixels a unit; only front faces face the camera.
        ProjectionCase{true, 270 - 1.5f * 160, 480 - 80, 160, 2},
        // The front face 9.5 units away under a 60-degree view: 87.5 pixels a unit, and the side
        // towards the centre shows too.
        ProjectionCase{false, 270 - 1.5f * 87.5f, 480 - 43.75f, 87.5f, 4}),
    [](const ::testing::TestParamInfo<ProjectionCase>& info) {
        // Names the two cases in the test output in place of an index.
        return info.param.Orthographic ? "Orthographic" : "Perspective";
    });

TEST_F(DrawListBuilderTest, OverlayCanvasesDrawOverEveryCameraAndTheDebugGuiLast) {
    Scenes::MakeCamera(Vec3(0, 0, -10), Vec3::zero, false, kGray);
    Scenes::MakeBox(Vec3::zero, Vec3::one, kRed);
    ImageIn(Scenes::MakeOverlayCanvas("Hud"), Rect(0, 0, 100, 100), kWhite);
    // The callback appends to the same list the builder is filling. Its quad must come out after
    // the white overlay canvas, so nothing in the scene can cover it.
    builder.SetDebugGuiLayer([](DrawList& frame) {
        frame.AddQuad(nullptr, frame.Bounds(), Vec2(0, 0), Vec2(10, 10), Vec2(), Vec2(1, 1), Color32(kMagenta));
    });
    Build();
    EXPECT_EQ(Sequence(), (std::vector<std::string>{"clear #000000", "clear #808080", Hex(kRed), Hex(kWhite),
                                                    Hex(kMagenta)}));
}

}  // namespace
}  // namespace landrix
