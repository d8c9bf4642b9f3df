#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WalletRig.h"
#include "core/Core/App/InappShop/CurrencyIconElement.h"
#include "core/Core/App/InappShop/DefaultCurrencySpriteProvider.h"
#include "core/Core/App/Wallet/Components/WalletCurrencyCountBar.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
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

constexpr int Width = 360;
constexpr int Height = 90;

// A row of two currency counters of the wallet on a strip of sky: the kit's capsule, the icon from
// the currency sprite table, the balance counted by the wallet's counter.
class CurrencyCounterScreenshot : public testing::SceneScreenshot {
protected:
    CurrencyCounterScreenshot() : testing::SceneScreenshot(Width, Height) {
        Canvas& canvas = testing::RenderScenes::MakeOverlayCanvas("Hud");
        Transform& root = canvas.GetTransform();
        Image& sky = UiKit::Stretch(root, "Sky").GetGameObject().AddComponent<Image>();
        sky.SetColor(Color(0.45f, 0.72f, 0.86f, 1.0f));
        // Canvas units are a third of a pixel: each capsule is 100 × 32 pixels, centred 57 pixels
        // either side of the middle.
        AddCounter(root, "Money", Vec2(-170, 0));
        AddCounter(root, "Crystals", Vec2(170, 0));
    }

    void AddCounter(Transform& root, const std::string& currency, Vec2 position) {
        Text& text = UiKit::Counter(root, nullptr, "", Vec2(0.5f, 0.5f), position);
        auto* icon = text.GetTransform().Parent()->Find("Icon");
        auto& element = icon->GetGameObject().AddComponent<CurrencyIconElement>();
        element._image = icon->GetGameObject().GetComponent<Image>();
        element._currencySpriteProvider = &sprites;
        element.Initialize(currency);
        auto& bar = text.GetGameObject().AddComponent<WalletCurrencyCountBar>();
        bar.CounterText = &text;
        bar.Currency = currency;
        bar.Construct(rig.wallet);
    }

    testing::WalletRig rig;
    const DefaultCurrencySpriteProvider sprites{
        {{"Money", UiKitSprites::Coin()}, {"Crystals", UiKitSprites::Crystal()}}};
};

TEST_F(CurrencyCounterScreenshot, ARowOfBalancesCountedUpAndWrittenCompact) {
    const SourceData level("Level win", "3", "");
    rig.wallet.Add("Money", 1500, level);
    rig.wallet.Remove(Wallet::Amounts{{"Crystals", 20}}, level);
    loop.Frames(90);  // past the counters' one-second count

    const auto image = Shoot();
    ASSERT_TRUE(image);
    ExpectGolden(*image, "wallet_counter_row");
    // Icon centres: a capsule's left edge (123 - 50 = 73 and 237 - 50 = 187 pixels across) plus
    // the icon's half width less the quarter it sticks out, 9 pixels; a little below the middle,
    // clear of the glossy upper half and of the crystal's facet lines.
    EXPECT_TRUE(Near(PixelAt(*image, 83, 50), Color32(UiKitPalette::CoinFill), 12)) << "the coin";
    EXPECT_TRUE(Near(PixelAt(*image, 196, 50), Color32(UiKitPalette::CrystalFill), 12)) << "the crystal";
    // White digits inside each capsule's right part, none on the sky between them.
    EXPECT_GT(CountNear(*image, PixelRect{100, 32, 70, 26}, Color32(255, 255, 255, 255), 40), 40) << "1.5K";
    EXPECT_GT(CountNear(*image, PixelRect{214, 32, 70, 26}, Color32(255, 255, 255, 255), 40), 30) << "-20";
    EXPECT_EQ(CountNear(*image, PixelRect{176, 0, 8, Height}, Color32(255, 255, 255, 255), 40), 0);
}

}  // namespace
}  // namespace landrix
