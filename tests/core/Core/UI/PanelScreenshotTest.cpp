#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Core/UI/Animation/PanelAnimationPose.h"
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Popups/Popup.h"
#include "engine/anim/Animator.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/KeyLocalizer.h"
#include "support/RenderScenes.h"
#include "support/UiKitScene.h"
#include "support/sdl/SceneScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

constexpr int Width = 270;
constexpr int Height = 480;

class PanelScreenshot : public testing::SceneScreenshot {
protected:
    PanelScreenshot() : testing::SceneScreenshot(Width, Height) {}
};

TEST_F(PanelScreenshot, EveryPieceOfTheUiKit) {
    testing::MakeUiKitShowcase();
    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "ui_kit");
    // The frame is 900 × 900 units centred: its cream middle, clear of the texts.
    const auto [fx, fy] = Pixel(540 - 380, 960);
    EXPECT_TRUE(Near(PixelAt(*image, fx, fy), Color32(UiKitPalette::FrameFill), 10)) << fx << "," << fy;
    // The primary button sits 230 units above the frame's bottom (510 from the screen's): its lower half.
    const auto [bx, by] = Pixel(540 - 150, 510 + 230 + 40);
    EXPECT_TRUE(Near(PixelAt(*image, bx, by), Color32(UiKitPalette::PrimaryFill), 12)) << bx << "," << by;
    // Title ink: white letters on the ribbon across the frame's top edge.
    const auto [tx, ty] = Pixel(540 - 200, 1440);
    EXPECT_GT(CountNear(*image, PixelRect{tx, ty, 100, 25}, Color32(255, 255, 255, 255), 40), 30);
    // The dimmed backdrop beside the frame is darker than the backdrop colour itself.
    const Color32 dimmed = PixelAt(*image, 5, Height / 2);
    EXPECT_LT(dimmed.b, 200);
    EXPECT_GT(dimmed.b, dimmed.r) << "still the blue sky behind the dimmer";
}

// A popup built from the kit that scales in over a screen with a counter.
class KitPopupScreenshot : public PanelScreenshot {
protected:
    KitPopupScreenshot() {
        Canvas& screenCanvas = testing::RenderScenes::MakeOverlayCanvas("Screen", 0);
        Image& sky = UiKit::Stretch(screenCanvas.GetTransform(), "Sky").GetGameObject().AddComponent<Image>();
        sky.SetColor(Color(0.45f, 0.72f, 0.86f, 1.0f));
        UiKit::Counter(screenCanvas.GetTransform(), UiKitSprites::Coin(), "980", Vec2(0.0f, 1.0f), Vec2(60, -60));

        Canvas& popups = testing::RenderScenes::MakeOverlayCanvas("Popups", 10);
        RectTransform& root = UiKit::Stretch(popups.GetTransform(), "ExitPopup");
        popup = &root.GetGameObject().AddComponent<Popup>();
        popup->Construct(localizer, nullptr, navigation);
        auto& group = root.GetGameObject().AddComponent<CanvasGroup>();
        UiKit::Dimmer(root);
        Image& frame = UiKit::PopupFrame(root, Vec2(860, 760));
        UiKit::Title(frame.GetTransform(), "Выход");
        UiKit::Body(frame.GetTransform(), "Leave the island for now?");
        UiKit::PrimaryButton(frame.GetTransform(), "OK", Vec2(0, 70));
        UiKit::CloseButton(frame.GetTransform());
        auto& animator = root.GetGameObject().AddComponent<Animator>();
        animator.SetController(PanelAnimatorControllers::Make("scale", 0.5f));
        frameRect = frame.GetComponent<RectTransform>();
        // The frame scales in while the whole popup, dimmer included, fades in.
        auto& pose = frame.GetGameObject().AddComponent<PanelAnimationPose>();
        pose.Setup(PanelAnimationPose::Kind::Scale, Ref<Animator>(animator), Ref<CanvasGroup>(group));
        popup->SetAnimators({PanelAnimator(Ref<Animator>(animator))});
        root.GetGameObject().SetActive(false);
    }

    testing::KeyLocalizer localizer;
    struct NoBackKey final : IPlatformNavigationStack {
        Subscription Subscribe(std::function<void(KeyCode)>) override { return {}; }
    } navigation;
    Popup* popup = nullptr;
    RectTransform* frameRect = nullptr;
};

TEST_F(KitPopupScreenshot, APopupOverAScreenMidAnimationAndShown) {
    auto result = popup->ShowAndWaitForResult();
    loop.Frames(12);  // 0.2 of the 0.5 s scale-in
    ASSERT_EQ(popup->State().Value(), PanelState::Showing);
    const auto middle = Shoot();
    ASSERT_TRUE(middle);
    ExpectGolden(*middle, "kit_popup_mid_animation");
    // The frame's left edge when shown (at 110 units) is still sky: the frame is smaller now.
    const auto [ex, ey] = Pixel(130, 960);
    const Color32 edgeMid = PixelAt(*middle, ex, ey);
    EXPECT_FALSE(Near(edgeMid, Color32(UiKitPalette::FrameFill), 30)) << "mid-animation the frame has not grown there";

    loop.Frames(40);
    ASSERT_EQ(popup->State().Value(), PanelState::Show);
    const auto shown = Shoot();
    ASSERT_TRUE(shown);
    ExpectGolden(*shown, "kit_popup_shown");
    EXPECT_TRUE(Near(PixelAt(*shown, ex, ey), Color32(UiKitPalette::FrameFill), 10)) << "shown, the frame reaches there";
    popup->HideWithResult(PopupResult::Ok);
    loop.Frames(40);
    EXPECT_EQ(result.GetResult(), PopupResult::Ok);
}

}  // namespace
}  // namespace landrix
