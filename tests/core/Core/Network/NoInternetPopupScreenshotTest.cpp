#include <gtest/gtest.h>

#include <utility>

#include "core/Core/App/Localization/TableLocalizer.h"
#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/Network/NoInternetPopupTemplate.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RenderScenes.h"
#include "support/sdl/SceneScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

constexpr int Width = 270;
constexpr int Height = 480;

// The popup built from its template, over a plain screen, with the shipped English texts.
class NoInternetPopupScreenshot : public testing::SceneScreenshot {
protected:
    NoInternetPopupScreenshot() : testing::SceneScreenshot(Width, Height) {
        tables.SelectLocale("en");
        Canvas& screen = testing::RenderScenes::MakeOverlayCanvas("Screen", 0);
        UiKit::Stretch(screen.GetTransform(), "Sky").GetGameObject().AddComponent<Image>().SetColor(
            Color(0.45f, 0.72f, 0.86f, 1.0f));
        Canvas& popups = testing::RenderScenes::MakeOverlayCanvas("SystemPopups", 10);
        GameObject& root = GameObject::Create("NoInternetPopup", &popups.GetTransform());
        BuildNoInternetPopup(root);
        popup = root.GetComponent<NoInternetPopup>();
        popup->Construct(localizer, nullptr, navigation);
        root.SetActive(false);
    }

    AssetCatalog catalog{{LANDRIX_TEST_ASSETS_DIR}};
    StringTables tables{catalog};
    TableLocalizer localizer;
    struct NoBackKey final : IPlatformNavigationStack {
        Subscription Subscribe(std::function<void(KeyCode)>) override { return {}; }
    } navigation;
    NoInternetPopup* popup = nullptr;
};

TEST_F(NoInternetPopupScreenshot, TheShownPopupSaysTheNetworkIsDownAndOffersRetry) {
    auto result = popup->ShowAndWaitForResult();
    loop.Frames(40);
    ASSERT_EQ(popup->State().Value(), PanelState::Show);
    EXPECT_EQ(popup->_descriptionText->GetText(), "No internet connection. Check your network and try again.");
    EXPECT_EQ(popup->_retryButtonText->GetText(), "Retry");

    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "no_internet_popup");
    // The frame (860 × 640 units, centred): its cream left margin, clear of the text.
    const auto [fx, fy] = Pixel(540 - 400, 960 + 200);
    EXPECT_TRUE(Near(PixelAt(*image, fx, fy), Color32(UiKitPalette::FrameFill), 10)) << fx << "," << fy;
    // The description's dark ink across the frame's upper middle.
    const auto [dx, dy] = Pixel(540 - 370, 960 + 220);
    EXPECT_GT(CountNear(*image, PixelRect{dx, dy, 185, 45}, Color32(UiKitPalette::TextDark), 60), 40);
    // The Retry button, 70 units above the frame's bottom (640 from the screen's): green with white letters.
    const auto [bx, by] = Pixel(540 - 180, 640 + 70 + 30);
    EXPECT_TRUE(Near(PixelAt(*image, bx, by), Color32(UiKitPalette::PrimaryFill), 12)) << bx << "," << by;
    const auto [lx, ly] = Pixel(540 - 90, 640 + 70 + 110);
    EXPECT_GT(CountNear(*image, PixelRect{lx, ly, 45, 20}, Color32(UiKitPalette::TextLight), 40), 10);
    // Beside the frame the sky shows dimmed.
    const Color32 dimmed = PixelAt(*image, 5, Height / 2);
    EXPECT_LT(dimmed.b, 200);
    EXPECT_GT(dimmed.b, dimmed.r);

    popup->HideWithResult(PopupResult::Ok);
    loop.Frames(40);
    EXPECT_EQ(result.GetResult(), PopupResult::Ok);
}

}  // namespace
}  // namespace landrix
