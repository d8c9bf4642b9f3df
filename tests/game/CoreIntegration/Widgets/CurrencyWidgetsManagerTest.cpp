/*
 * Checks how wallet changes reach the currency counters on screen. A change made through the rig's
 * wallet goes to the manager, which picks the registered widgets of that currency and passes the
 * change on to the animation controller. The tests then read the widgets' text and count the hints
 * in flight. Frames advance only when a test runs the loop, so what is checked straight after a
 * wallet call is its immediate effect.
 */
#include "Scripts/CoreIntegration/Widgets/CurrencyWidgetsManager.h"

#include <gtest/gtest.h>

#include <string>

#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidget.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "support/ManualLoop.h"
#include "tests/core/Core/App/Wallet/WalletRig.h"
#include "tests/game/CoreIntegration/Widgets/CounterScene.h"
#include "support/ScopedScreen.h"

namespace landrix {
namespace {

// The wallet with "Money" and "Crystals", the level's counters and the manager between them.
class CurrencyWidgetsManagerTest : public ::testing::Test {
protected:
    testing::ScopedScreen scopedScreen;
    testing::ManualLoop loop{0.1};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Level");
    testing::WalletRig rig;
    testing::CounterScene ui;
    // Handed to each widget in Counter; the last test empties it in place to get a currency
    // without an icon.
    CurrenciesViewsConfig icons = CurrenciesViewsConfig::Shipped();
    CurrencyWidgetsManager manager;
    ResourceWidgetSettings settings;

    // The scene is built first because the manager is constructed with the controller that Build
    // prepares.
    void SetUp() override {
        ui.Build();
        manager.Construct(rig.wallet, ui.animations);
        manager.Initialize();
        settings.FlyToWidget = true;
    }
    // The manager stops before the controller it was given. One test disposes the manager itself,
    // so Dispose has to bear a second call.
    void TearDown() override {
        manager.Dispose();
        ui.animations.Dispose();
    }

    // The 0 is a placeholder: once initialized, the widget shows the wallet's balance, as the 40
    // in the first test proves.
    CurrencyWidget& Counter(ConsumableCurrencyType currency) {
        auto& widget = ui.MakeCounterOf<CurrencyWidget>(0);
        widget.Construct(icons, manager);
        widget.Initialize(currency, settings);
        return widget;
    }
    static std::string Shown(const CurrencyWidget& widget) { return widget.ValueText()->GetText(); }
    // Adds each spawned flag as 0 or 1, so a hint handed back to its pool does not count even if
    // it is still found under the root.
    int FlyingHints() const {
        int flying = 0;
        for (auto* hint : ui.popupsRoot->GetComponentsInChildren<ResourceWidgetHintView>()) flying += hint->IsSpawned();
        return flying;
    }
};

// Two widgets share one currency here, and the one registered last is the target of the flight.
TEST_F(CurrencyWidgetsManagerTest, ARegisteredCounterShowsTheBalanceAndAGainFliesToTheLatestOneOnly) {
    rig.wallet.Add("Money", 40, SourceData("test", "setup"));
    CurrencyWidget& older = Counter(ConsumableCurrencyType::Money);
    CurrencyWidget& latest = Counter(ConsumableCurrencyType::Money);
    EXPECT_EQ(Shown(older), "40");
    EXPECT_EQ(latest.Icon(), UiKitSprites::Coin());

    rig.wallet.Add("Money", 5, SourceData("line_combo", "line", std::nullopt, Vec3(1, 0, 2)));
    EXPECT_EQ(Shown(older), "45") << "jumps to the new balance";
    EXPECT_EQ(Shown(latest), "40") << "waits for its hint";
    EXPECT_EQ(FlyingHints(), 1);
    // Nine frames are 0.9 s, just past the 0.8 s that a regular flight takes.
    loop.Frames(9);
    EXPECT_EQ(Shown(latest), "45") << "the count arrives with the hint";
    EXPECT_EQ(FlyingHints(), 0);

    Vec3 target;
    ASSERT_TRUE(manager.TryGetMostRecentWidgetFlyTargetPos("Money", target));
    EXPECT_EQ(target, latest.GetTransform().Position());
    // With the latest widget gone, the target falls back to the one registered before it.
    latest.Dispose();
    ASSERT_TRUE(manager.TryGetMostRecentWidgetFlyTargetPos("Money", target));
    EXPECT_EQ(target, older.GetTransform().Position());
}

TEST_F(CurrencyWidgetsManagerTest, ChangesOfCurrenciesWithoutACounterAreNotLookedAt) {
    CurrencyWidget& money = Counter(ConsumableCurrencyType::Money);
    // An on/off item and a timed currency have no consumable balance to read.
    rig.wallet.Change(SourceData("shop", "noads"), Wallet::Flags{{"NoAds", true}});
    rig.wallet.Add("Boost", 30, SourceData("shop", "boost"));
    rig.wallet.Add("Crystals", 2, SourceData("shop", "crystals"));
    EXPECT_EQ(Shown(money), "0");
    EXPECT_EQ(FlyingHints(), 0);
    // Starts away from zero to show that a failed lookup resets the output instead of leaving it
    // alone.
    Vec3 target(1, 1, 1);
    EXPECT_FALSE(manager.TryGetMostRecentWidgetFlyTargetPos("Crystals", target));
    EXPECT_EQ(target, Vec3::zero);
}

TEST_F(CurrencyWidgetsManagerTest, ASpendNeverFliesAndADisposedManagerHearsNothing) {
    rig.wallet.Add("Money", 40, SourceData("test", "setup"));
    CurrencyWidget& money = Counter(ConsumableCurrencyType::Money);
    // A negative amount is a spend: 40 - 15 = 25, shown without running a frame.
    rig.wallet.Add("Money", -15, SourceData("revive", "revive"));
    EXPECT_EQ(FlyingHints(), 0);
    EXPECT_EQ(Shown(money), "25");
    manager.Dispose();
    // The wallet now holds 35, but the widget keeps its 25 because the manager no longer passes
    // changes on.
    rig.wallet.Add("Money", 10, SourceData("test", "later"));
    EXPECT_EQ(Shown(money), "25");
}

TEST_F(CurrencyWidgetsManagerTest, EachShippedCurrencyShowsItsIconAndOneWithoutAnIconShowsNoSprite) {
    CurrencyWidget& crystals = Counter(ConsumableCurrencyType::Crystals);
    EXPECT_EQ(crystals.Icon(), UiKitSprites::Crystal());
    EXPECT_EQ(crystals.ResourceType(), "Crystals");
    // Replaces the contents of the same object that the next Counter call passes to its widget.
    icons = CurrenciesViewsConfig();
    EXPECT_EQ(Counter(ConsumableCurrencyType::Money).Icon(), nullptr);
}

}  // namespace
}  // namespace landrix
