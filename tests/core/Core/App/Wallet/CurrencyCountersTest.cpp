/*
 * Steps the wallet's currency counters through hand-driven frames and compares the number they
 * write with the wallet's balance. MakeBar puts a counter on the fixture's wallet; a test then
 * changes the balance, runs frames and reads the text or the whole number shown. How long the text
 * lags behind the balance depends on the counter's mode and duration, so the frame counts are
 * chosen against frames of 0.1 s. The last two tests build their objects by hand, one for a
 * counter that also lays out a row, one for the icon looked up by currency.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "WalletRig.h"
#include "core/Core/App/InappShop/CurrencyIconElement.h"
#include "core/Core/App/InappShop/DefaultCurrencySpriteProvider.h"
#include "core/Core/App/Wallet/Components/HorizontalWalletCurrencyCountBar.h"
#include "core/Core/App/Wallet/Components/WalletCurrencyCountBar.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FixedWidthGlyphs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

const SourceData Level("Level win", "3", "");

// A counter of "Money" on its own object, frames of a tenth of a second.
class CurrencyCountersTest : public ::testing::Test {
protected:
    // setUp runs after the defaults and before Construct, so it can replace the currency, mode or
    // duration before the counter first reads the wallet. The text is already filled in when this
    // returns, without a frame.
    WalletCurrencyCountBar& MakeBar(const std::function<void(WalletCurrencyCountBar&)>& setUp = {}) {
        auto& object = GameObject::Create("Counter");
        auto& text = object.AddComponent<Text>();
        auto& bar = object.AddComponent<WalletCurrencyCountBar>();
        bar.CounterText = &text;
        bar.Currency = "Money";
        if (setUp) setUp(bar);
        bar.Construct(rig.wallet);
        return bar;
    }

    static std::string Shown(const WalletCurrencyCountBar& bar) { return bar.CounterText->GetText(); }

    // Declared first and so destroyed last: the wallet outlives the loop and the scene manager
    // below it.
    testing::WalletRig rig;
    testing::ManualLoop loop{0.1};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Main");
};

TEST_F(CurrencyCountersTest, TheModeDecidesWhetherAChangeShowsAtOnceOrIsCounted) {
    const WalletCurrencyCountBarConfig instant{false, 0.0f, {}};
    struct Case {
        const char* name;
        AnimationMode mode;
        float duration;
        const WalletCurrencyCountBarConfig* config;
        bool atOnce;
    };
    // Both config rows set Duration to 1 s. Without an asset the change shows at once in spite of
    // it; with an asset of zero length the text still waits for a frame, unlike the default and
    // custom modes over no time.
    const Case cases[] = {
        {"disabled", AnimationMode::Disable, 1.0f, nullptr, true},
        {"default over no time", AnimationMode::Default, 0.0f, nullptr, true},
        {"custom over no time", AnimationMode::Custom, 0.0f, nullptr, true},
        {"config without its asset", AnimationMode::Config, 1.0f, nullptr, true},
        {"config whose asset lasts no time still tweens", AnimationMode::Config, 1.0f, &instant, false},
        {"default over a second", AnimationMode::Default, 1.0f, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, the case before has left the balance at 100. It goes back to 10
        // ahead of MakeBar, so the new counter starts from 10.
        rig.wallet.Set(Wallet::Amounts{{"Money", 10}}, Level);
        auto& bar = MakeBar([&](WalletCurrencyCountBar& b) {
            b.AnimationMode = c.mode;
            b.Duration = c.duration;
            b.AnimationConfig = c.config;
        });
        EXPECT_EQ(Shown(bar), "10");
        rig.wallet.Add("Money", 90, Level);
        EXPECT_EQ(Shown(bar), c.atOnce ? "100" : "10");
        // 1.1 s, just past the longest count of 1 s.
        loop.Frames(11);
        EXPECT_EQ(Shown(bar), "100");
        // The frame after the destroy lets it take effect, so the old counter is gone before the
        // next case resets the balance.
        Object::Destroy(&bar.GetGameObject());
        loop.Frame();
    }
}

TEST_F(CurrencyCountersTest, ASecondChangeCountsOnFromTheValueShownAndNeverBack) {
    auto& bar = MakeBar();  // Default, over 1 s, eased in and out
    rig.wallet.Add("Money", 100, Level);
    std::vector<int> shown;
    for (int frame = 0; frame < 3; ++frame) {
        loop.Frame();
        shown.push_back(bar.ShownValue());
    }
    const int atSecondChange = bar.ShownValue();
    // 0.3 s lies before the middle of a 1 s count, where a curve eased in and out is still below
    // half of 100.
    ASSERT_GT(atSecondChange, 0);
    ASSERT_LT(atSecondChange, 50);
    rig.wallet.Add("Money", 50, Level);  // 0.3 s into the first count
    for (int frame = 0; frame < 12; ++frame) {
        loop.Frame();
        shown.push_back(bar.ShownValue());
    }
    // Index 3 is the first frame after the second change. A count that started again from the full
    // 100 would be more than 50 above the old value here.
    EXPECT_LT(shown[3] - atSecondChange, 10) << "the new count starts where the old one stopped";
    EXPECT_EQ(shown.back(), 150);
    EXPECT_EQ(Shown(bar), "150");
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << "frame " << i;
}

TEST_F(CurrencyCountersTest, PlayOnStartCountsUpFromZeroOverTheDuration) {
    // Added before the counter exists: without PlayOnStart it would open on the balance, 250,
    // instead of 0.
    rig.wallet.Add("Money", 250, Level);
    auto& bar = MakeBar([](WalletCurrencyCountBar& b) {
        b.PlayOnStart = true;
        b.Duration = 0.5f;
    });
    EXPECT_EQ(Shown(bar), "0");
    loop.Frames(3);
    EXPECT_GT(bar.ShownValue(), 0);
    EXPECT_LT(bar.ShownValue(), 250);
    loop.Frames(3);
    EXPECT_EQ(Shown(bar), "250");
}

TEST_F(CurrencyCountersTest, BalancesAreWrittenCompactWithoutAPlusSign) {
    auto& bar = MakeBar([](WalletCurrencyCountBar& b) { b.AnimationMode = AnimationMode::Disable; });
    // Thousands and millions keep at most one decimal, so 12345 gives 12.3K and 2000000 gives 2M.
    // The wallet starts at 0, so 0 stands last, where setting it is a real change.
    const std::pair<int, const char*> cases[] = {{-20, "-20"},     {999, "999"},    {1500, "1.5K"},
                                                 {12345, "12.3K"}, {2000000, "2M"}, {0, "0"}};
    for (const auto& [balance, text] : cases) {
        rig.wallet.Set(Wallet::Amounts{{"Money", balance}}, Level);
        EXPECT_EQ(Shown(bar), text) << balance;
    }
}

TEST_F(CurrencyCountersTest, ADestroyedCounterHearsNoMoreAndAnUnknownCurrencyFailsItsStart) {
    auto& bar = MakeBar();
    rig.wallet.Add("Money", 100, Level);
    // One frame leaves the 1 s count a tenth done, so the counter is destroyed with its tween
    // still under way.
    loop.Frame();
    Object::Destroy(&bar.GetGameObject());
    loop.Frame();
    rig.wallet.Add("Money", 5, Level);
    loop.Frames(12);  // a tween left running would write into the destroyed text
    EXPECT_EQ(rig.wallet.GetConsumable("Money")->Value(), 105);

    // The rig configures "Boost" as a timer, which has no whole-number balance to count, so
    // Construct throws out of MakeBar. Catching by hand lets the message be compared too.
    try {
        MakeBar([](WalletCurrencyCountBar& b) { b.Currency = "Boost"; });
        ADD_FAILURE() << "a timed currency was counted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Can't found settings for 'Boost'!");
    }
}

TEST_F(CurrencyCountersTest, TheHorizontalCounterLaysItsRowOutAgainInTheFrameTheTextChanges) {
    FixedWidthGlyphs glyphs;
    IGlyphSource::SetCurrent(&glyphs);
    auto& object = GameObject::Create("Row");
    auto& row = object.AddComponent<RectTransform>();
    row.SetSizeDelta(Vec2(400, 60));
    auto& counter = object.AddComponent<HorizontalWalletCurrencyCountBar>();
    // The row sizes its children and hands out no spare width, so a longer text takes more room
    // and moves the icon created after it.
    counter.SetChildControlWidth(true);
    counter.SetChildForceExpandWidth(false);
    auto& textObject = GameObject::Create("Value", &row);
    textObject.AddComponent<RectTransform>();
    auto& text = textObject.AddComponent<Text>();
    auto& iconObject = GameObject::Create("Icon", &row);
    iconObject.AddComponent<RectTransform>().SetSizeDelta(Vec2(40, 40));
    counter.CounterText = &text;
    counter.Currency = "Money";
    counter.AnimationMode = AnimationMode::Disable;
    counter.Construct(rig.wallet);
    auto& icon = *iconObject.GetComponent<RectTransform>();
    const float before = icon.AnchoredPosition().x;

    rig.wallet.Add("Money", 12345, Level);

    EXPECT_EQ(text.GetText(), "12.3K");
    EXPECT_GT(icon.AnchoredPosition().x, before) << "the longer text pushed the icon along at once";
    // The current glyph source is a pointer to a local, so it is cleared before that local goes
    // out of scope.
    IGlyphSource::SetCurrent(nullptr);
}

TEST(CurrencyIcon, ShowsTheTablesSpriteForItsCurrencyAndNoneForAnUnknownOne) {
    testing::ManualLoop loop;
    SceneManager scenes{loop.loop};
    scenes.CreateScene("Main");
    auto coin = Sprite::Placeholder("coin", Vec2(8, 8));
    auto gem = Sprite::Placeholder("gem", Vec2(8, 8));
    const DefaultCurrencySpriteProvider table({{"Money", coin}, {"Crystals", gem}, {"Money", gem}});
    auto& object = GameObject::Create("Icon");
    // Kept inactive while the fields are filled in; switching the object on wakes the element,
    // which then finds its image, table and currency ready.
    object.SetActive(false);
    auto& image = object.AddComponent<Image>();
    auto& icon = object.AddComponent<CurrencyIconElement>();
    icon._image = &image;
    icon._currencySpriteProvider = &table;
    icon._currencyType = "Money";
    object.SetActive(true);
    EXPECT_EQ(image.GetSprite(), coin) << "the first entry of the key, when the object wakes";

    icon.Initialize("Crystals");
    EXPECT_EQ(image.GetSprite(), gem);
    icon.Initialize("Stars");
    EXPECT_EQ(image.GetSprite(), nullptr);
}

}  // namespace
}  // namespace landrix
