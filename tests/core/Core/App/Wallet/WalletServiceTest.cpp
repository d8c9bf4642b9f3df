/*
 * Checks the wallet away from its ordinary changes: refused calls, the shipped configuration,
 * start-up with pending amounts, disposal, a replaced balance object and the cheat rows. The tests
 * work on a WalletRig, changing its configuration or profile in place, since the wallet goes on
 * using those same objects. Results are read from the rig's batches, events and save count. Saves
 * for raised batches are asked for at Tick, so a test that expects none has to tick first.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "WalletRig.h"
#include "core/Core/App/Wallet/Data/NonConsumableType.h"
#include "engine/app/Files.h"
#include "engine/gui/RecordingGui.h"
#include "engine/json/Json.h"

namespace landrix {
namespace {

using testing::WalletRig;
using Amounts = Wallet::Amounts;

// The custom id is empty, not absent, so batch texts end in "Level win/3/" and not in "-".
const SourceData Level("Level win", "3", "");

TEST(WalletFailures, ReadsOfAnItemOfAnotherKindThrowAndCachingRefusesTheWrongState) {
    WalletRig f;
    // Cleared after the wallet was loaded, which shows that the lookup by enum member follows the
    // configuration as it stands now.
    f.config.NonConsumables.clear();
    struct Case {
        const char* name;
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"an unknown balance", [&] { (void)f.wallet.GetConsumable("Unknown"); },
         "Can't found settings for 'Unknown'!"},
        {"a timer read as a balance", [&] { (void)f.wallet.GetConsumable("Boost"); },
         "Can't found settings for 'Boost'!"},
        {"a checked remove of a timer",
         [&] { f.wallet.Remove(*f.config.GetCurrencySettings("Boost"), 1, Level); },
         "Can't found settings for 'Boost'!"},
        {"a pending amount of a timer", [&] { (void)f.wallet.Currencies().GetCached("Boost"); },
         "Can't found settings for 'Boost'!"},
        {"a balance asked whether it has time", [&] { (void)f.wallet.Timers().HasTime("Money"); },
         "Can't found settings for 'Money'!"},
        {"an on/off item no longer configured, named by its member",
         [&] { (void)f.wallet.GetNonConsumable(NonConsumableType::NoAds); },
         "Can't found settings for 'NoAds'!"},
        {"caching begun twice",
         [&] {
             // The first call succeeds and the second throws, leaving caching switched on for the
             // next case, which shares this wallet.
             f.wallet.BeginTransactionsCaching();
             f.wallet.BeginTransactionsCaching();
         },
         "It is impossible to begin transactions caching because it already has been started"},
        {"caching finished twice",
         [&] {
             // Closes the caching that the case above left open, so the second call is the one
             // with nothing to finish. Caching is off again for the operations after the loop, and
             // as nothing was pending, no save is asked for.
             f.wallet.FinishTransactionsCaching();
             f.wallet.FinishTransactionsCaching();
         },
         "It is impossible to finish transactions caching because it hasn't started yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    // Changing operations ignore what they cannot change, and the string form makes any item.
    f.wallet.Add("Unknown", 5, Level);
    // Named by its member the item has no settings, so the set is dropped. The read by string
    // below then makes a new item, which is off.
    f.wallet.Set(NonConsumableType::NoAds, true, Level);
    EXPECT_FALSE(f.wallet.GetNonConsumable("noads")->Value());
    // Without this tick the save count would be 0 even if something had changed.
    f.wallet.Tick();
    EXPECT_TRUE(f.batches.empty());
    EXPECT_EQ(f.saveCount, 0);
}

TEST(WalletItems, TheShippedOnOffItemAndTheEnumMemberAreOneItem) {
    WalletRig f;
    // Replaces the contents of the object the wallet already holds, so the rig's own items are
    // gone before the shipped file is read in.
    f.config = CommonConfig();
    const auto report =
        Json::PopulateFromText(f.config, Files::ReadAllText(LANDRIX_TEST_ASSETS_DIR "/Configs/Common.json"));
    ASSERT_TRUE(report.Ok()) << report.ToString();
    ASSERT_EQ(f.config.NonConsumables.size(), 1u);

    f.wallet.Set(NonConsumableType::NoAds, true, Level);

    EXPECT_TRUE(f.wallet.GetNonConsumable(NonConsumableType::NoAds)->Value());
    // Compares the objects, not their flags: the member and the differently cased string must lead
    // to the same one.
    EXPECT_EQ(f.wallet.GetNonConsumable(NonConsumableType::NoAds), f.wallet.GetNonConsumable("noads"));
    ASSERT_EQ(f.profile.NonConsumables.size(), 1u) << "stored once, under the configured name";
    EXPECT_EQ(f.profile.NonConsumables.begin()->first, f.config.NonConsumables[0]->Name);
    EXPECT_EQ(f.batches, std::vector<std::string>{f.config.NonConsumables[0]->Name + "+1=1 <- Level win/3/"});
}

TEST(WalletLifecycle, StartUpAppliesPendingAmountsAndTheEndStopsReporting) {
    WalletRig f;
    // Written straight into the profile, as if an earlier run had ended with amounts cached and
    // not yet applied. "Retired" has no settings in the rig's configuration.
    f.profile.WalletCache["Money"] = 7;
    f.profile.WalletCache["Retired"] = 3;
    f.profile.TimersCache["Boost"] = 90.5;
    // A second wallet on the same configuration and profile. It has not been loaded yet, so the
    // count reset below leaves just the saves that Load asks for.
    Wallet restarted([&] { return f.now; });
    restarted.Construct(f.config, f.profile, &f.analytics);
    f.saveCount = 0;
    auto load = restarted.Load();
    ASSERT_TRUE(load.IsCompleted());

    EXPECT_EQ(restarted.GetConsumable("Money")->Value(), 7);
    // The timer was never used, so the pending 90.5 s run from now, and the half second is kept.
    EXPECT_DOUBLE_EQ((DateTime(restarted.Timers().Get("Boost")->Value().Ticks()) - f.now).TotalSeconds(),
                     90.5);
    EXPECT_EQ(f.saveCount, 2) << "one save per handler that had something pending";
    EXPECT_EQ(f.profile.WalletCache, (std::map<std::string, std::int32_t>{{"Retired", 3}}))
        << "an item that is no longer a currency keeps what is pending";
    EXPECT_TRUE(f.analytics.Events.empty()) << "pending amounts were reported when they were cached";

    int raised = 0;
    auto counted = restarted.OnChanged().Subscribe(
        [&](const std::vector<TransactionRecord>&, const SourceData&) { ++raised; });
    restarted.Currencies().Add("Money", 1, "spot", "RevivePopupRevive");
    EXPECT_EQ(raised, 1) << "a handler driven directly is a batch of its own";
    // No custom id is given here, so the event falls back to the currency's name.
    EXPECT_EQ(f.analytics.Events.at(0).Parameters.Find("id")->ToPlainText(), "Money");
    restarted.Dispose();
    restarted.Currencies().Add("Money", 1, "spot", "RevivePopupRevive");
    EXPECT_EQ(raised, 1);
    // 7 pending, 1 before the disposal and 1 after it: the handler still changes the balance, it
    // just raises nothing.
    EXPECT_EQ(restarted.GetConsumable("Money")->Value(), 9);
    EXPECT_EQ(restarted.State(), ServiceState::Disabled);
}

TEST(WalletBalances, AConversionEndsTheOldBalanceForItsSubscribersWhoKeepItsLastValue) {
    WalletRig f;
    f.wallet.Add("Money", 20, Level);
    const auto old = f.wallet.GetConsumable("Money");
    std::vector<int> seen;
    bool ended = false;
    // A subscription first delivers the current value; Skip(1) drops that 20, so the list would
    // hold later changes alone.
    auto watching = old->AsObservable().Skip(1).Subscribe([&](const int& value) { seen.push_back(value); },
                                                          [&] { ended = true; });
    f.wallet.Conversion("Money", 7);
    f.wallet.Add("Money", 1, Level);

    EXPECT_TRUE(ended);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(old->Value(), 20);
    // The new object starts at 7 and takes the later 1. The old one is completed without being
    // written, so it stays at 20.
    EXPECT_EQ(f.wallet.GetConsumable("Money")->Value(), 8);
    EXPECT_EQ(f.profile.Wallet.at("Money"), f.wallet.GetConsumable("Money"))
        << "the profile saves the new object";
}

TEST(WalletCheats, EachCurrencyRowAddsOrRemovesTheTypedWholeAmount) {
    WalletRig f;
    RecordingGui gui;
    const auto draw = [&] { gui.RunPass([&](IGui& g) { f.wallet.Draw(g); }); };
    // A first pass puts the rows on the screen to type into; the pass after the typing hands the
    // text to the wallet and settles which buttons are enabled.
    draw();
    gui.EditText("Money", "25");
    gui.EditText("Boost", " 30");
    gui.EditText("Crystals", "2.5");
    draw();
    // Rows follow the configured order, so the index picks the currency: 0 Money, 1 Crystals, 2
    // Gems, 3 Tokens, 4 Boost.
    EXPECT_TRUE(gui.Find(GuiElementKind::Button, "Add", 0)->Enabled);
    EXPECT_FALSE(gui.Find(GuiElementKind::Button, "Add", 1)->Enabled) << "2.5 is no whole amount";
    EXPECT_FALSE(gui.Find(GuiElementKind::Button, "Remove", 2)->Enabled) << "nothing typed for Gems";
    gui.Press("Add", 0);
    gui.Press("Add", 4);
    draw();
    // The typed 25 stays in its field after a press, so removing twice goes from 25 to 0 and then
    // to -25; the row does not stop at zero.
    gui.Press("Remove", 0);
    draw();
    gui.Press("Remove", 0);
    draw();

    EXPECT_EQ(f.batches, (std::vector<std::string>{"Money+25=25 <- cheats//", "Boost+30=30 <- cheats//",
                                                   "Money-25=0 <- cheats//", "Money-25=-25 <- cheats//"}));
    EXPECT_EQ(f.wallet.Name(), "Wallet Cheats");
    EXPECT_TRUE(f.wallet.Foldable());
    EXPECT_EQ(f.wallet.SortingWeight(), 1.0f);

    // Two currencies of one name make the drawing throw. A rig of its own keeps this away from the
    // batches checked above.
    WalletRig twice;
    twice.config.Currencies.push_back(WalletRig::Currency("Money"));
    RecordingGui other;
    EXPECT_THROW(other.RunPass([&](IGui& g) { twice.wallet.Draw(g); }), std::invalid_argument);
}

}  // namespace
}  // namespace landrix
