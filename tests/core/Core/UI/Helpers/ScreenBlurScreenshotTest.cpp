#include <gtest/gtest.h>

#include "core/Core/UI/Helpers/ScreenBlur.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/ScreenSnapshot/PlatformFrameReadBack.h"
#include "engine/sdk/ScreenSnapshot/ScreenSnapshotEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "support/FixedBaseCameraHistory.h"
#include "support/ManualLoop.h"
#include "support/RenderScenes.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using namespace testing;

constexpr int Size = 240;

// A red square in the middle of a blue view, seen by an orthographic camera 40 pixels a unit,
// and a white marker on the UI layer in the top-left quarter.
struct BlurScene {
    ManualLoop loop;
    SceneManager scenes;
    ScreenshotWindow window{Size, Size};
    DrawListBuilder builder;
    testing::FixedBaseCameraHistory history;
    PlatformFrameReadBack readBack{window.Platform(), [this](DrawList& frame) { builder.Build(frame); }};
    ScreenSnapshotEffect effect{readBack};
    ScreenBlur blur;

    BlurScene() {
        Screen::SetResolution(Size, Size);
        scenes.CreateScene("Blur");
        history.camera = &RenderScenes::MakeCamera(Vec3(0, 0, -10), Vec3(0, 0, 0), true, Color(0.1f, 0.2f, 0.8f));
        RenderScenes::MakeBox(Vec3(0, 0, 0), Vec3(2, 2, 0.1f), Color::red);
        RenderScenes::MakeBox(Vec3(-2, 2, 0), Vec3(1, 1, 0.1f), Color::white).SetLayer(LayerMask::NameToLayer("UI"));
        blur.Construct(history, &effect);
    }
    ~BlurScene() { Screen::Reset(); }

    std::shared_ptr<Texture> Draw() {
        DrawList frame;
        builder.Build(frame);
        return window.Draw(frame);
    }
};

TEST(ScreenBlurScreenshot, APanelBackdropShowsTheSceneBlurredWithoutItsUi) {
    BlurScene scene;
    const auto sharp = scene.Draw();
    ASSERT_TRUE(Near(PixelAt(*sharp, 40, 40), Color32(255, 255, 255, 255))) << "the marker is drawn";

    auto capture = scene.blur.CaptureScreenshotAndBlurIt();
    for (int i = 0; i < 3 && !capture.IsCompleted(); ++i) scene.loop.Frame();
    ASSERT_TRUE(capture.IsCompleted());
    const std::shared_ptr<Texture> blurred = capture.GetResult();
    ASSERT_NE(blurred, nullptr);
    EXPECT_EQ(blurred->Width(), Size / 2);

    // The backdrop: a full-window image over everything.
    auto& canvasObject = GameObject::Create("Popups");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().SetSortingOrder(10);
    auto& backdrop = RenderScenes::MakeRect("Backdrop", canvasObject.GetTransform(), Rect(0, 0, Size, Size));
    backdrop.GetGameObject().AddComponent<Image>().SetSprite(Sprite::Create("Blur", blurred));
    const auto image = scene.Draw();

    // The square's middle and the far corners keep their colours; the marker is gone; the
    // square's edge (x 80) is a blend of both.
    const int slack = 8;
    EXPECT_TRUE(Near(PixelAt(*image, 120, 120), Color32(255, 0, 0, 255), slack));
    EXPECT_TRUE(Near(PixelAt(*image, 5, 235), Color32(Color(0.1f, 0.2f, 0.8f)), slack));
    EXPECT_TRUE(Near(PixelAt(*image, 40, 40), Color32(Color(0.1f, 0.2f, 0.8f)), slack));
    const Color32 edge = PixelAt(*image, 80, 120);
    EXPECT_GT(edge.r, 70);
    EXPECT_LT(edge.r, 190);
    EXPECT_GT(edge.b, 40);

    // 16 per channel on at most 0.2 % of the pixels; a frame 4 pixels off is caught.
    const ImageTolerance tolerance;
    EXPECT_TRUE(MatchesGolden(*image, "blurred_backdrop", tolerance));
    EXPECT_TRUE(DiffersFromGolden(*Shifted(*image, 4, 0), "blurred_backdrop", tolerance));
    EXPECT_TRUE(DiffersFromGolden(*Shifted(*image, 0, 3), "blurred_backdrop", tolerance));
    // With the backdrop hidden the marker shows again: the masks are back.
    backdrop.GetGameObject().SetActive(false);
    EXPECT_TRUE(Near(PixelAt(*scene.Draw(), 40, 40), Color32(255, 255, 255, 255)));
}

}  // namespace
}  // namespace landrix
