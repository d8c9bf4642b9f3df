#include <gtest/gtest.h>

#include <memory>

#include "core/Core/App/InappShop/DefaultShopItemTemplateProvider.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Core/UI/Purchases/PurchasePopupTemplates.h"
#include "core/Core/UI/Purchases/PurchaseResultPopup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/sdl/KitPopupScreenshot.h"
#include "support/sdl/ScreenshotTest.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

// The coin filling the row's item area.
void BuildCoinView(GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.SetAnchorMin(Vec2(0, 0));
    rect.SetAnchorMax(Vec2(1, 1));
    rect.SetSizeDelta(Vec2(0, 0));
    rect.SetAnchoredPosition(Vec2(0, 0));
    Image& coin = root.AddComponent<Image>();
    coin.SetSprite(UiKitSprites::Coin());
    coin.SetPreserveAspect(true);
}

// The popup built from its template, with a provider that shows money as a coin.
class PurchaseResultPopupScreenshot : public testing::KitPopupScreenshot {
protected:
    PurchaseResultPopupScreenshot() {
        provider._templates.push_back({"Money", std::make_shared<const Prefab>("Coin", BuildCoinView)});
        GameObject& root = MakePopupRoot("PurchaseResultPopup", BuildPurchaseResultPopup);
        popup = root.GetComponent<PurchaseResultPopup>();
        popup->Construct(localizer, nullptr, navigation, {&provider});
        root.SetActive(false);
    }

    DefaultShopItemTemplateProvider provider;
    PurchaseResultPopup* popup = nullptr;
};

TEST_F(PurchaseResultPopupScreenshot, TheShownPopupHasItsHeaderTheCoinRewardWithItsAmountAndTheCloseButton) {
    popup->SetRewards({{"Money", 50}});
    auto result = popup->ShowAndWaitForResult();
    loop.Frames(40);
    ASSERT_EQ(popup->State().Value(), PanelState::Show);
    EXPECT_EQ(popup->_headerText->GetText(), "Purchase complete");
    EXPECT_EQ(popup->_buttonText->GetText(), "Tap to close");

    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "purchase_result_popup");
    // Points are in reference units (1080 × 1920, y up); the frame is 860 × 760, centred, from
    // 580 to 1340. Colours may differ by 12 per channel on flat fills, by 40 to 60 where text
    // edges blend.
    ExpectFrameFill(*image, 540 - 400, 960);
    // The title ribbon across the top edge, orange around the header's white letters.
    const auto [tx, ty] = Pixel(540 - 300, 1340 - 20);
    EXPECT_TRUE(Near(PixelAt(*image, tx, ty), Color32(UiKitPalette::TitleFill), 12)) << tx << "," << ty;
    const auto [hx, hy] = Pixel(540 - 240, 1340 + 30);
    EXPECT_GT(CountNear(*image, PixelRect{hx, hy, 120, 15}, Color32(UiKitPalette::TextLight), 40), 20);
    // The one reward row, centred: the coin's gold at the middle of its 200-unit item area...
    const auto [cx, cy] = Pixel(540, 1040);
    EXPECT_TRUE(Near(PixelAt(*image, cx, cy), Color32(UiKitPalette::CoinFill), 12)) << cx << "," << cy;
    // ...and "50" in dark ink in the 80 units below it.
    const auto [ax, ay] = Pixel(540 - 60, 940);
    EXPECT_GT(CountNear(*image, PixelRect{ax, ay, 30, 20}, Color32(UiKitPalette::TextDark), 60), 10);
    // The close button, 70 units above the frame's bottom.
    ExpectPrimaryButton(*image, Vec2(540 - 240, 580 + 70 + 20), Vec2(540 - 160, 580 + 70 + 110), 80, 20, 10);
    ExpectDimmedSky(*image);

    popup->HideWithResult(PopupResult::Ok);
    loop.Frames(40);
    EXPECT_EQ(result.GetResult(), PopupResult::Ok);
}

}  // namespace
}  // namespace landrix
