// The level's screens over its board, drawn by the window backend: the HUD mid-level, the win
// screen and the revive popup. Each shot is checked against its golden (16 per channel on at most 0.2 % of the pixels),
// shown to fail when shifted by 3 pixels, and sampled where the test knows what is drawn (a fill's
// colour within 8 per channel or a hue, or a count of near pixels inside a rectangle where text
// is).

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Scripts/CoreGame/UI/CoreLevelScreens.h"
#include "Scripts/CoreGame/UI/IFreeReviveSpot.h"
#include "Scripts/CoreGame/UI/ReceiptWidgetView.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidgetsManager.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"
#include "core/Core/App/Audio/AudioService.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsFlyAnimationManagerConfig.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/platform/sdl/TtfGlyphSource.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "support/sdl/ScreenshotTest.h"
#include "tests/core/Core/App/Wallet/WalletRig.h"
#include "tests/game/CoreGame/CoreIntegration/LevelControllerFixture.h"

namespace landrix::testing {
namespace {

// Grants the free revive unless told not to.
class SwitchableFreeReviveSpot final : public IFreeReviveSpot {
public:
    Task<bool> Call() override {
        ++calls;
        co_return grants;
    }
    bool grants = true;
    int calls = 0;
};

constexpr int Width = 360;
constexpr int Height = 640;

class LevelScreensScreenshotTest : public ::testing::Test {
protected:
    LevelScreensScreenshotTest() {
        IGlyphSource::SetCurrent(&glyphs);
        Screen::SetResolution(Width, Height);
        // The HUD's canvas is fitted to the 1080 × 1920 reference.
        world.hud->GetGameObject().AddComponent<CanvasScaler>();
        RectTransform& root = UiKit::Stretch(world.hud->GetTransform(), "Screens");
        screens = &world.hud->GetGameObject().AddComponent<CoreLevelScreens>();
        screens->_root = &root;
        bindings.Bind<CoreGameToken>().FromInstance(world.token);
        bindings.Bind<Wallet>().To<IWallet, Wallet>().FromInstance(walletRig.wallet);
        bindings.Bind<ILocalizer>().FromInstance(world.localizer);
        bindings.Bind<CommonProfile>().FromInstance(world.common);
        bindings.Bind<PlayerProgressProfile>().FromInstance(world.progress);
        bindings.Bind<CoreGameContent>().FromInstance(world.content);
        bindings.Bind<CoreModuleArguments>().FromInstance(world.arguments);
        bindings.Bind<ITurnsLeftCountProvider>().FromInstance(world.board->turnsLeft);
        bindings.Bind<ICollectedResourceProvider>().FromInstance(world.board->collector);
        bindings.Bind<IFreeReviveSpot>().FromInstance(freeSpot);
        bindings.Bind<CurrenciesViewsConfig>().FromInstance(currencies);
        goalAnimations.Construct(flyConfig, world.board->converter, world.board->pools, nullptr);
        bindings.Bind<ResourceWidgetsAnimationController>().FromInstance(goalAnimations);
        currencyWidgets.Construct(walletRig.wallet, goalAnimations);
        currencyWidgets.Initialize();
        bindings.Bind<CurrencyWidgetsManager>().FromInstance(currencyWidgets);
        ReceiptWidgetView::RegisterTemplate(catalog, ReceiptWidgetView::TemplateKey);
        rowTemplate = catalog.LoadAsset<Prefab>(ReceiptWidgetView::TemplateKey);
        bindings.Bind<ReceiptWidgetView::Factory>().FromInstance(
            std::make_unique<ReceiptWidgetView::Factory>(world.content.UIGameCore, *rowTemplate.Result()));
        bindings.Bind<GameInputDisabler>().FromInstance(world.board->disabler);
        bindings.Inject(*screens);
        world.board->turnsLeft.Initialize();
        world.camera->SetOrthographic(false);
        world.camera->SetBackgroundColor(Color(0.55f, 0.78f, 0.92f, 1.0f));
        world.camera->SetClearFlags(CameraClearFlags::SolidColor);
        PlaceBoardCamera(*world.camera, world.board->size);
        world.Start();
        screens->Initialize();
        world.loop.Frames(30);
    }
    ~LevelScreensScreenshotTest() override {
        currencyWidgets.Dispose();
        IGlyphSource::SetCurrent(nullptr);
    }

    std::shared_ptr<Texture> Shoot() {
        world.board->view.Sync();
        DrawList list;
        builder.Build(list);
        return window.Draw(list);
    }
    void ExpectGolden(const Texture& image, const std::string& name) {
        const ImageTolerance tolerance;
        EXPECT_TRUE(MatchesGolden(image, name, tolerance));
        EXPECT_TRUE(DiffersFromGolden(*Shifted(image, 3, 0), name, tolerance)) << name;
        EXPECT_TRUE(DiffersFromGolden(*Shifted(image, 0, 3), name, tolerance)) << name;
    }
    // The window pixel (from the top-left) of a point of the 1080 × 1920 reference (y up).
    static std::pair<int, int> Pixel(float x, float y) {
        const float scale = static_cast<float>(Width) / 1080.0f;
        return {static_cast<int>(x * scale), static_cast<int>(static_cast<float>(Height) - y * scale)};
    }
    // The revive popup for a price of 50 money, one free attempt left and the given balance.
    Task<RevivePopupResult> OfferRevive(int balance) {
        auto& level = world.content.Levels.Levels[0];
        level.RevivePriceCurrencyType = ConsumableCurrencyType::Money;
        level.RevivePriceCurrencyAmount = 50;
        world.progress.FreeReviveAttemptsLeft = 1;
        walletRig.wallet.Add("Money", balance, SourceData("test", "setup"));
        return screens->ShowRevivePopup();
    }
    // Green well over red and blue: a plain box's top, the kit's primary fill.
    static bool IsGreen(Color32 pixel) { return pixel.g > pixel.r + 40 && pixel.g > pixel.b + 40; }
    std::pair<int, int> Projected(Vec3 point) const {
        const Vec3 screen = world.camera->WorldToScreenPoint(point);
        return {static_cast<int>(screen.x), static_cast<int>(static_cast<float>(Height) - screen.y)};
    }

    ScreenshotWindow window{Width, Height};
    TtfGlyphSource glyphs{ShippedFont("DejaVuSans.ttf"), ShippedFont("DejaVuSans-Bold.ttf")};
    // Before the world: the HUD's money counter leaves the manager when the world's objects go.
    WalletRig walletRig;
    CurrencyWidgetsManager currencyWidgets;
    LevelControllerWorld world{Spec()};
    Container bindings;
    SwitchableFreeReviveSpot freeSpot;
    CurrenciesViewsConfig currencies = CurrenciesViewsConfig::Shipped();
    AssetCatalog catalog;
    AssetHandle<Prefab> rowTemplate;
    ResourceWidgetsFlyAnimationManagerConfig flyConfig;
    ResourceWidgetsAnimationController goalAnimations;
    CoreLevelScreens* screens = nullptr;
    DrawListBuilder builder;

private:
    static LevelSpec Spec() {
        LevelSpec spec;
        spec.goalFood = 3;
        spec.steps = 4;
        return spec;
    }
};

TEST_F(LevelScreensScreenshotTest, MidLevelTheHudShowsTurnsMoneyGoalAndPauseOverTheBoard) {
    world.Land(0, {1, 0});
    world.loop.Frames(60);
    ASSERT_EQ(world.board->collector.GetResourceProgress(ResourceType::Food).ToInt32(), 1);
    const auto image = Shoot();
    ExpectGolden(*image, "level_hud_mid_level");

    // The pause button's blue fill, right of the top bar.
    const auto [pauseX, pauseY] = Pixel(1080.0f - 20.0f - 40.0f - 55.0f, 1920.0f - 40.0f - 60.0f);
    EXPECT_TRUE(Near(PixelAt(*image, pauseX, pauseY), Color32(UiKitPalette::SecondaryFill)));
    // Light text ink inside the turns counter on the left of the top bar.
    const auto [turnsX, turnsY] = Pixel(60.0f, 1920.0f - 40.0f - 15.0f);
    EXPECT_GE(CountNear(*image, PixelRect{turnsX, turnsY, 90, 30}, Color32(UiKitPalette::TextLight), 40), 10);
    // A tray figure's green plain box at its projected centre.
    const auto [trayX, trayY] = Projected(world.board->queue.ActiveQueueFigures().back()->Blocks()[0]->Position());
    EXPECT_TRUE(IsGreen(PixelAt(*image, trayX, trayY)));
}

TEST_F(LevelScreensScreenshotTest, TheWinScreenShowsItsRewardAndPaysIt) {
    world.content.Levels.Levels[0].Rewards = {{ConsumableCurrencyType::Money, 20}};
    screens->ShowWinScreen();
    world.loop.Frames(30);
    const auto image = Shoot();
    ExpectGolden(*image, "level_win_screen");

    EXPECT_EQ(walletRig.batches, std::vector<std::string>{"Money+20=20 <- Level win//"});
    ASSERT_NE(screens->FindButton("MainMenuButton"), nullptr);
    // The continue button's green fill, centred near the frame's bottom.
    const auto [buttonX, buttonY] = Pixel(540.0f, 960.0f - 380.0f + 90.0f + 75.0f);
    EXPECT_TRUE(IsGreen(PixelAt(*image, buttonX, buttonY + 8)));
}

TEST_F(LevelScreensScreenshotTest, TheLoseScreenMarksEachGoalResourceReachedOrMissed) {
    world.Land(0, {1, 0});
    world.loop.Frames(60);
    ASSERT_EQ(world.board->collector.GetResourceProgress(ResourceType::Food).ToInt32(), 1);
    world.content.Levels.Levels[0].Goal.ResourceToCollect = {{ResourceType::Food, 1}, {ResourceType::Wood, 5}};
    screens->ShowLoseScreen();
    world.loop.Frames(30);
    const auto image = Shoot();
    ExpectGolden(*image, "level_lose_screen");

    // Each item's mark sits at its bottom right; its disc is sampled below the sign. Food (left)
    // was reached, wood (right) was not.
    const float markY = 960.0f + 190.0f - 48.0f - 22.0f;
    const auto [reachedX, reachedY] = Pixel(540.0f - 90.0f + 48.0f, markY);
    EXPECT_TRUE(IsGreen(PixelAt(*image, reachedX, reachedY)));
    const auto [missedX, missedY] = Pixel(540.0f + 90.0f + 48.0f, markY);
    const Color32 missed = PixelAt(*image, missedX, missedY);
    EXPECT_GT(missed.r, missed.g + 80) << "the missed mark is red";
}

TEST_F(LevelScreensScreenshotTest, TheGoalPopupShowsHowEachGoalResourceIsMade) {
    world.content.Levels.Levels[0].Goal.ResourceToCollect = {{ResourceType::Food, 3}, {ResourceType::Water, 2}};
    auto closed = screens->ShowGoalPopup();
    world.loop.Frames(30);
    const auto image = Shoot();
    ExpectGolden(*image, "level_goal_popup");

    // Two rows, food above water, laid out down the frame's middle: each resource's badge colour
    // at the centre of its picture on the right of its row.
    const float firstRowY = 960.0f + 60.0f + 80.0f;
    const auto [foodX, foodY] = Pixel(540.0f + 240.0f, firstRowY);
    const Color32 food = PixelAt(*image, foodX, foodY);
    EXPECT_GT(food.r, food.b + 80) << "the food badge is yellow";
    const auto [waterX, waterY] = Pixel(540.0f + 240.0f, firstRowY - 160.0f);
    const Color32 water = PixelAt(*image, waterX, waterY);
    EXPECT_GT(water.b, water.r + 60) << "the water badge is blue";
    EXPECT_FALSE(closed.IsCompleted());
}

TEST_F(LevelScreensScreenshotTest, TheRevivePopupOffersTheFreeReviveWhenTheBalanceIsShortOfThePrice) {
    auto shown = OfferRevive(20);
    world.loop.Frames(30);
    const auto image = Shoot();
    ExpectGolden(*image, "level_revive_popup");

    Button* free = screens->FindButton("FreeReviveButton");
    Button* paid = screens->FindButton("PaidReviveButton");
    ASSERT_TRUE(free && paid);
    EXPECT_TRUE(free->IsInteractable());
    EXPECT_FALSE(paid->IsInteractable());
    // The free revive's green fill, the upper of the frame's three buttons.
    const auto [freeX, freeY] = Pixel(540.0f, 960.0f - 500.0f + 420.0f + 75.0f);
    const Color32 freeFill = PixelAt(*image, freeX, freeY + 8);
    EXPECT_TRUE(IsGreen(freeFill));
    // The paid revive, below it, is faded: its green is weaker than the free one's.
    const auto [paidX, paidY] = Pixel(540.0f, 960.0f - 500.0f + 250.0f + 75.0f);
    const Color32 paidFill = PixelAt(*image, paidX, paidY + 8);
    EXPECT_LT(paidFill.g - std::max(paidFill.r, paidFill.b), freeFill.g - std::max(freeFill.r, freeFill.b) - 30);
    // The price's coin at the paid button's left: yellow, red and green well over blue.
    const auto [coinX, coinY] = Pixel(410.0f, 960.0f - 500.0f + 250.0f + 75.0f);
    const Color32 coin = PixelAt(*image, coinX, coinY);
    EXPECT_GT(coin.r, coin.b + 40);
    EXPECT_GT(coin.g, coin.b + 20);
    EXPECT_FALSE(shown.IsCompleted());
}

TEST_F(LevelScreensScreenshotTest, AFreeReviveTheSpotDoesNotGrantLeavesThePopupOpenWithItsButtonsBack) {
    freeSpot.grants = false;
    auto shown = OfferRevive(80);
    world.loop.Frames(5);
    Button* free = screens->FindButton("FreeReviveButton");
    ASSERT_NE(free, nullptr);
    PointerEventData click;
    free->OnPointerClick(click);
    world.loop.Frames(5);

    EXPECT_EQ(freeSpot.calls, 1);
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_EQ(world.progress.FreeReviveAttemptsLeft, 1) << "a revive not granted costs no attempt";
    ASSERT_EQ(screens->FindButton("FreeReviveButton"), free);
    EXPECT_TRUE(free->IsInteractable());
    EXPECT_TRUE(screens->FindButton("PaidReviveButton")->IsInteractable());
    const auto* look = free->GetGameObject().GetComponent<CanvasGroup>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->Alpha(), 1.0f) << "no longer faded";
}

}  // namespace
}  // namespace landrix::testing
