/*
 * Runs the wallet's changing operations through one table, with a fresh WalletRig for each row,
 * and compares what came out as text. A batch lists signed changes with the final amount, in the
 * order they were applied, while an analytics event carries the bare amount under Add or Remove.
 * The two lists can differ in order and in length, so a row states both. An operation raises its
 * batches and events at once, but their save waits for Tick, which the loop at the end calls
 * before it counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "WalletRig.h"
#include "core/Core/App/Wallet/Data/NonConsumableType.h"

namespace landrix {
namespace {

using testing::WalletRig;
using Amounts = Wallet::Amounts;

// The empty custom id makes events fall back to the currency's name, as in "id=Money".
const SourceData Level("Level win", "3", "");
// Carries a custom id, which takes the place of the currency's name in the event: "id=combo-7".
const SourceData Combo("line_combo", "row", "combo-7");

// Each case arranges the wallet, forgets what that raised, acts, and is judged by the batches
// raised, the analytics sent, the saves asked for at the next tick, and a look at the state.
TEST(Wallet, EveryOperationRaisesItsBatchReportsItAndSavesOnce) {
    struct Case {
        const char* name;
        // Free to use the wallet's own operations, since the batches, events and saves it causes
        // are dropped before act runs.
        std::function<void(WalletRig&)> arrange;
        std::function<void(WalletRig&)> act;
        std::vector<std::string> batches;
        std::vector<std::string> events;
        // Runs after the tick and after the lists are compared, so it sees the final save count,
        // and a read that raises a batch of its own cannot upset the comparison.
        std::function<void(WalletRig&)> check;
        // Saves asked for by the end of the next tick: one when any batch was raised, unless given.
        int saves = -1;
    };
    const auto none = [](WalletRig&) {};
    // The amount is captured by value, because the returned function runs long after this call has
    // ended.
    const auto money = [](int amount) {
        return [amount](WalletRig& f) { f.wallet.Set(Amounts{{"Money", amount}}, Level); };
    };
    const std::vector<Case> cases = {
        {"a list remove of 5 on 3 leaves -2",
         money(3),
         [](WalletRig& f) {
             // The list form does not ask whether the balance covers the amount: 3 - 5 = -2.
             f.wallet.Remove(Amounts{{"Money", 5}}, Level);
         },
         {"Money-5=-2 <- Level win/3/"},
         {"Currency Remove Money id=Money Level win/3 5 balance=-2 level=1"},
         [](WalletRig& f) { EXPECT_EQ(f.Balance("Money"), -2); }},
        {"a checked remove of the whole balance succeeds",
         money(10),
         [](WalletRig& f) {
             // The boundary of the checked form: an amount equal to the balance is still covered.
             EXPECT_TRUE(f.wallet.Remove(*f.config.GetCurrencySettings("Money"), 10, Level));
         },
         {"Money-10=0 <- Level win/3/"},
         {"Currency Remove Money id=Money Level win/3 10 balance=0 level=1"},
         [](WalletRig& f) { EXPECT_EQ(f.Balance("Money"), 0); }},
        {"a checked remove of more than the balance changes nothing",
         money(9),
         [](WalletRig& f) {
             // Cut to a whole number, 9.5 would be 9 and affordable. The refusal shows that the
             // full amount is compared with the balance before any truncation.
             EXPECT_FALSE(f.wallet.Remove(*f.config.GetCurrencySettings("Money"), 9.5, Level));
         },
         {},
         {},
         [](WalletRig& f) { EXPECT_EQ(f.Balance("Money"), 9); }},
        {"a list remove of more than the balance goes below zero",
         money(9),
         [](WalletRig& f) {
             f.wallet.Remove(Amounts{{"Money", 10}}, Level);
         },
         {"Money-10=-1 <- Level win/3/"},
         {"Currency Remove Money id=Money Level win/3 10 balance=-1 level=1"},
         none},
        {"amounts are truncated toward zero",
         money(5),
         [](WalletRig& f) {
             // 2.9 becomes 2, so 5 goes to 7. -2.9 becomes -2 and not -3, so 7 goes back to 5, and
             // an Add with a negative amount is reported as a Remove.
             f.wallet.Add(Amounts{{"Money", 2.9}}, Combo);
             f.wallet.Add(Amounts{{"Money", -2.9}}, Combo);
         },
         {"Money+2=7 <- line_combo/row/combo-7", "Money-2=5 <- line_combo/row/combo-7"},
         {"Currency Add Money id=combo-7 line_combo/row 2 balance=7 level=1",
          "Currency Remove Money id=combo-7 line_combo/row 2 balance=5 level=1"},
         none},
        {"nothing to add raises nothing and saves nothing",
         money(5),
         [](WalletRig& f) {
             // Three ways to come to nothing: a plain zero, 0.7 truncated to 0, and a key without
             // settings, which is ignored instead of throwing.
             f.wallet.Add("Money", 0, Level);
             f.wallet.Add("Money", 0.7, Level);
             f.wallet.Add("Unknown", 10, Level);
         },
         {},
         {},
         [](WalletRig& f) { EXPECT_EQ(f.saveCount, 0); }},
        {"a first use with a default is a batch of its own",
         none,
         [](WalletRig& f) { EXPECT_EQ(f.Balance("Gems"), 100); },
         {"Gems+100=100 <- Set default value/Set default value/Gems"},
         {"Currency Add Gems id=Gems Set default value/Set default value 100 balance=100 level=1"},
         none},
        {"a first use inside an add shares the add's batch and source",
         none,
         [](WalletRig& f) { f.wallet.Add("Gems", 5, SourceData("Tutorial", "step", "")); },
         {"Gems+100=100 Gems+5=105 <- Tutorial/step/"},
         {"Currency Add Gems id=Gems Tutorial/step 100 balance=100 level=1",
          "Currency Add Gems id=Gems Tutorial/step 5 balance=105 level=1"},
         none},
        {"income is reported before expense",
         money(10),
         [](WalletRig& f) {
             // The batch keeps the order written here, Money and then Crystals; in the events the
             // income of 4 Crystals moves ahead of the Money spent.
             f.wallet.Change(Level, Amounts{{"Money", -3}, {"Crystals", 4}});
         },
         {"Money-3=7 Crystals+4=4 <- Level win/3/"},
         {"Currency Add Crystals id=Crystals Level win/3 4 balance=4 level=1",
          "Currency Remove Money id=Money Level win/3 3 balance=7 level=1"},
         none},
        {"untracked income is raised and saved but not reported",
         none,
         [](WalletRig& f) { f.wallet.Add("Tokens", 4, Level); },
         {"Tokens+4=4 <- Level win/3/"},
         {},
         [](WalletRig& f) { EXPECT_EQ(f.saveCount, 1); }},
        {"the level number is the next level",
         [](WalletRig& f) { f.profile.LevelsPassedCount.SetValue(3); },
         [](WalletRig& f) { f.wallet.Add("Money", 5, SourceData("Level win", "3")); },
         {"Money+5=5 <- Level win/3/-"},
         {"Currency Add Money id=Money Level win/3 5 balance=5 level=4"},
         none},
        {"a set is the difference to the balance",
         money(80),
         [](WalletRig& f) {
             // The record holds the step and not the target: 50 - 80 = -30, reported as a Remove
             // of 30.
             f.wallet.Set(Amounts{{"Money", 50}}, Level);
         },
         {"Money-30=50 <- Level win/3/"},
         {"Currency Remove Money id=Money Level win/3 30 balance=50 level=1"},
         none},
        {"three batches in a frame save once",
         none,
         [](WalletRig& f) {
             for (int i = 0; i < 3; ++i) f.wallet.Add("Money", 1, Level);
             // Still 0 with three batches raised, since the save is left to the tick; the check
             // after it finds a single one.
             EXPECT_EQ(f.saveCount, 0);
         },
         {"Money+1=1 <- Level win/3/", "Money+1=2 <- Level win/3/", "Money+1=3 <- Level win/3/"},
         {"Currency Add Money id=Money Level win/3 1 balance=1 level=1",
          "Currency Add Money id=Money Level win/3 1 balance=2 level=1",
          "Currency Add Money id=Money Level win/3 1 balance=3 level=1"},
         [](WalletRig& f) { EXPECT_EQ(f.saveCount, 1); }},
        {"a timer never used starts now",
         none,
         [](WalletRig& f) {
             // Asking about a timer that was never used answers false and raises nothing, so the
             // Add below is the first batch. It counts its 3600 s from now.
             EXPECT_FALSE(f.wallet.Timers().HasTime("Boost"));
             f.wallet.Add("Boost", 3600, Level);
         },
         {"Boost+3600=3600 <- Level win/3/"},
         {"Currency Add Boost id=Boost Level win/3 3600 balance=3600 level=1"},
         [](WalletRig& f) {
             EXPECT_DOUBLE_EQ(f.SecondsLeft("Boost"), 3600);
             EXPECT_TRUE(f.wallet.Timers().HasTime("Boost"));
         }},
        {"a timer expired yesterday is shortened to now, and lengthened from now",
         [](WalletRig& f) { f.wallet.Timers().Get("Boost")->SetValue(TimeSpan(f.now.AddDays(-1).Ticks())); },
         [](WalletRig& f) {
             // The expiry does not move behind the present: 60 s off a timer that ran out
             // yesterday leaves 0, while the record still carries the -60 that was asked for.
             f.wallet.Remove(Amounts{{"Boost", 60}}, Level);
             EXPECT_DOUBLE_EQ(f.SecondsLeft("Boost"), 0);
             EXPECT_FALSE(f.wallet.Timers().HasTime("Boost"));
             f.wallet.Timers().Remove("Boost", 60);
         },
         {"Boost-60=0 <- Level win/3/", "Boost+60=60 <- //Boost"},
         {"Currency Remove Boost id=Boost Level win/3 60 balance=0 level=1",
          "Currency Add Boost id=Boost / 60 balance=60 level=1"},
         [](WalletRig& f) { EXPECT_DOUBLE_EQ(f.SecondsLeft("Boost"), 60); }},
        {"a set of 30 s on 100.25 s left moves the expiry by the difference",
         [](WalletRig& f) {
             f.wallet.Timers().Get("Boost")->SetValue(TimeSpan(f.now.AddSeconds(100.25).Ticks()));
         },
         [](WalletRig& f) {
             // The difference is 30 - 100.25 = -70.25. The expiry moves by all of it, leaving
             // exactly 30 s, while the record takes the truncated -70.
             f.wallet.Set(Amounts{{"Boost", 30}}, Level);
         },
         {"Boost-70=30 <- Level win/3/"},
         {"Currency Remove Boost id=Boost Level win/3 70 balance=30 level=1"},
         [](WalletRig& f) { EXPECT_DOUBLE_EQ(f.SecondsLeft("Boost"), 30); }},
        {"half a second moves a running timer but sends nothing",
         [](WalletRig& f) { f.wallet.Add("Boost", 10, Level); },
         [](WalletRig& f) { f.wallet.Add("Boost", 0.5, Level); },
         {},
         {},
         [](WalletRig& f) { EXPECT_DOUBLE_EQ(f.SecondsLeft("Boost"), 10.5); }},
        {"a list remove shortens a timer that a checked remove refuses",
         [](WalletRig& f) { f.wallet.Add("Boost", 100, Level); },
         [](WalletRig& f) {
             // The checked form works on whole-number balances and throws for a timer. It does so
             // before changing anything: the list form below still finds 100 s and leaves 90.
             EXPECT_THROW(f.wallet.Remove(*f.config.GetCurrencySettings("Boost"), 10, Level),
                          std::invalid_argument);
             f.wallet.Remove(Amounts{{"Boost", 10}}, Level);
         },
         {"Boost-10=90 <- Level win/3/"},
         {"Currency Remove Boost id=Boost Level win/3 10 balance=90 level=1"},
         none},
        {"caching reports the finals to come and stores them at the finish",
         money(5),
         [](WalletRig& f) {
             // From here the records are worked out as if the amounts were applied, 5 + 10 = 15
             // and 15 + 10 = 25, while the balance itself stays at 5.
             f.wallet.BeginTransactionsCaching();
             f.wallet.Add("Money", 10, Level);
             f.wallet.Add("Money", 10, Level);
             EXPECT_EQ(f.Balance("Money"), 5);
             // Applies the pending 20 in one go. No further batch is raised, because both changes
             // were announced when they were cached.
             f.wallet.FinishTransactionsCaching();
             EXPECT_EQ(f.Balance("Money"), 25);
         },
         {"Money+10=15 <- Level win/3/", "Money+10=25 <- Level win/3/"},
         {"Currency Add Money id=Money Level win/3 10 balance=15 level=1",
          "Currency Add Money id=Money Level win/3 10 balance=25 level=1"},
         none,
         // One from the finish at once, one from the batches at the tick.
         2},
        {"a conversion replaces the balance object",
         money(20),
         [](WalletRig& f) {
             // Held across the conversion so that the old object can still be read and told apart
             // from the new one.
             const auto old = f.wallet.GetConsumable("Money");
             // The replacement starts from nothing, so the batch says +7=7 and not -13=7, and the
             // 20 left behind is not reported as removed.
             f.wallet.Conversion("Money", 7);
             EXPECT_EQ(old->Value(), 20);
             EXPECT_NE(f.wallet.GetConsumable("Money"), old);
         },
         {"Money+7=7 <- conversion/conversion action/Money"},
         {"Currency Add Money id=Money conversion/conversion action 7 balance=7 level=1"},
         [](WalletRig& f) { EXPECT_EQ(f.Balance("Money"), 7); }},
        {"on/off items change only when the flag differs",
         [](WalletRig& f) { f.wallet.Set(NonConsumableType::NoAds, true, Level); },
         [](WalletRig& f) {
             // The item is already on, so this does nothing. The first remove turns it off and the
             // second finds it off, which leaves one batch for three calls.
             f.wallet.Set(NonConsumableType::NoAds, true, Level);
             f.wallet.Remove(NonConsumableType::NoAds, false, Level);
             f.wallet.Remove(NonConsumableType::NoAds, false, Level);
         },
         {"NoAds-1=0 <- Level win/3/"},
         {"Currency Remove NoAds id=NoAds Level win/3 1 balance=0 level=1"},
         [](WalletRig& f) { EXPECT_FALSE(f.wallet.GetNonConsumable(NonConsumableType::NoAds)->Value()); }},
        {"an operation started during a delivery is its own batch, delivered inside",
         money(1),
         [](WalletRig& f) {
             bool nested = false;
             // The rig subscribed first, so it has noted the Money batch before this handler adds
             // the Crystals, which fixes the order of the expected lists.
             auto reentrant = f.wallet.OnChanged().Subscribe(
                 [&](const std::vector<TransactionRecord>& records, const SourceData&) {
                     // The nested batch comes back to this same handler while the outer call is
                     // still running. The flag is already set by then, so it returns; without it
                     // the handler would call itself without end.
                     if (std::exchange(nested, true)) return;
                     f.wallet.Add("Crystals", 2, Combo);
                     // The batch being delivered is untouched by the nested one.
                     ASSERT_EQ(records.size(), 1u);
                     EXPECT_EQ(records[0].Currency, "Money");
                 });
             f.wallet.Add("Money", 1, Level);
         },
         {"Money+1=2 <- Level win/3/", "Crystals+2=2 <- line_combo/row/combo-7"},
         {"Currency Add Money id=Money Level win/3 1 balance=2 level=1",
          "Currency Add Crystals id=combo-7 line_combo/row 2 balance=2 level=1"},
         [](WalletRig& f) { EXPECT_EQ(f.saveCount, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WalletRig f;
        c.arrange(f);
        // Also ticks, so a save still waiting from arrange is used up before the count goes back
        // to zero.
        f.ClearRecords();
        c.act(f);
        f.wallet.Tick();
        EXPECT_EQ(f.batches, c.batches);
        EXPECT_EQ(f.Events(), c.events);
        // A negative value stands for the usual rule: 0 saves without a batch, 1 with any number
        // of them. The caching row gives 2 and overrides it.
        EXPECT_EQ(f.saveCount, c.saves >= 0 ? c.saves : (c.batches.empty() ? 0 : 1));
        c.check(f);
    }
}

}  // namespace
}  // namespace landrix
