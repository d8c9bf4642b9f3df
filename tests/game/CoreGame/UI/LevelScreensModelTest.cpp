// What the in-level screens decide: which revive buttons take a press, what a revive costs, and
// what a won or lost level pays.

#include <gtest/gtest.h>

#include "Scripts/CoreGame/UI/IFreeReviveSpot.h"
#include "Scripts/CoreGame/UI/LevelRewards.h"
#include "Scripts/CoreGame/UI/ReviveScreenModel.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "support/RecordingWallet.h"

namespace landrix::testing {
namespace {

// Stands in for the free revive: it answers with the value a test sets and counts how often it was
// asked. The coroutine awaits nothing, so tests can read the result straight after the call.
class ScriptedFreeReviveSpot final : public IFreeReviveSpot {
public:
    Task<bool> Call() override {
        ++calls;
        co_return succeeds;
    }
    bool succeeds = true;
    int calls = 0;
};

// The price is in Money, which is why the tests fill the wallet under the key "Money".
LevelData PricedLevel(int price) {
    LevelData level;
    level.RevivePriceCurrencyType = ConsumableCurrencyType::Money;
    level.RevivePriceCurrencyAmount = price;
    return level;
}

// One row of the table: the state the screen opens with, then what each button should allow. The
// two buttons are judged independently of each other.
struct ButtonsCase {
    int freeAttempts;
    int balance;
    int price;
    bool freeInteractable;
    bool paidInteractable;
};

class ReviveButtonsTest : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(ReviveButtonsTest, FreeTakesAPressWhileAttemptsRemainPaidWhileTheBalanceCoversThePrice) {
    const auto& c = GetParam();
    const LevelData level = PricedLevel(c.price);
    PlayerProgressProfile progress;
    progress.FreeReviveAttemptsLeft = c.freeAttempts;
    RecordingWallet wallet;
    wallet.Balances["Money"] = c.balance;
    ScriptedFreeReviveSpot spot;
    const ReviveScreenModel model(level, progress, wallet, spot);

    EXPECT_EQ(model.IsFreeInteractable(), c.freeInteractable);
    EXPECT_EQ(model.IsPaidInteractable(), c.paidInteractable);
}

// The first case has an attempt but no money. A balance of 50 just covers a price of 50, while 49
// does not. An attempt count of -1 is treated like none left.
INSTANTIATE_TEST_SUITE_P(Cases, ReviveButtonsTest,
                         ::testing::Values(ButtonsCase{1, 0, 50, true, false}, ButtonsCase{0, 50, 50, false, true},
                                           ButtonsCase{0, 49, 50, false, false}, ButtonsCase{-1, 51, 50, false, true}));

TEST(ReviveScreenModelTest, APaidReviveChargesThePriceOnceUnderRevive) {
    const LevelData level = PricedLevel(30);
    PlayerProgressProfile progress;
    progress.FreeReviveAttemptsLeft = 1;
    RecordingWallet wallet;
    wallet.Balances["Money"] = 100;
    ScriptedFreeReviveSpot spot;
    ReviveScreenModel model(level, progress, wallet, spot);

    EXPECT_TRUE(model.TakePaid());
    // The remaining 70 would cover another 30, so the refusal comes from the revive already taken.
    // The same holds for the free button, although one attempt is left.
    EXPECT_FALSE(model.TakePaid());
    EXPECT_FALSE(model.IsFreeInteractable());
    EXPECT_EQ(wallet.Balances["Money"], 70);
    // Stops the test here if nothing was removed, since the next line reads the first removal.
    ASSERT_EQ(wallet.Removals.size(), 1u);
    EXPECT_EQ(wallet.Removals[0].Source.SourceType, "Revive");
    // Paying leaves the free attempts untouched.
    EXPECT_EQ(progress.FreeReviveAttemptsLeft, 1);
}

TEST(ReviveScreenModelTest, ARefusedPaymentCostsNothingAndGrantsNothing) {
    const LevelData level = PricedLevel(30);
    PlayerProgressProfile progress;
    RecordingWallet wallet;
    wallet.Balances["Money"] = 40;
    ScriptedFreeReviveSpot spot;
    ReviveScreenModel model(level, progress, wallet, spot);
    // Spent elsewhere after the screen opened.
    wallet.Balances["Money"] = 10;

    EXPECT_FALSE(model.TakePaid());
    EXPECT_EQ(wallet.Balances["Money"], 10);
    EXPECT_TRUE(wallet.Removals.empty());
}

TEST(ReviveScreenModelTest, AFreeReviveUsesAnAttemptOnlyWhenTheSpotGrantsIt) {
    const LevelData level = PricedLevel(30);
    PlayerProgressProfile progress;
    progress.FreeReviveAttemptsLeft = 1;
    RecordingWallet wallet;
    ScriptedFreeReviveSpot spot;
    ReviveScreenModel model(level, progress, wallet, spot);

    // A refusal leaves the attempt count at 1 and the model open, so the same model can be asked
    // again below.
    spot.succeeds = false;
    auto failed = model.TakeFree();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_FALSE(failed.GetResult());
    EXPECT_EQ(progress.FreeReviveAttemptsLeft, 1);
    EXPECT_TRUE(model.IsFreeInteractable());

    spot.succeeds = true;
    auto granted = model.TakeFree();
    ASSERT_TRUE(granted.IsCompleted());
    EXPECT_TRUE(granted.GetResult());
    // The attempt is taken off after the grant, 1 to 0, and the revive then closes both buttons.
    EXPECT_EQ(progress.FreeReviveAttemptsLeft, 0);
    EXPECT_FALSE(model.IsFreeInteractable());
    EXPECT_FALSE(model.IsPaidInteractable());
    // Both the refused and the granted try reached the spot.
    EXPECT_EQ(spot.calls, 2);
}

// The count is the sum over all collections, 2 + 3 = 5, not the number of collections. The steps
// can stay default-made because just their number matters.
TEST(ReviveScreenModelTest, CountsTheFiguresEveryReviveCollectionDeals) {
    LevelData level = PricedLevel(0);
    auto two = std::make_shared<BoardStepsCollectionConfig>();
    two->Steps.resize(2);
    auto three = std::make_shared<BoardStepsCollectionConfig>();
    three->Steps.resize(3);
    level.ReviveSteps = {two, three};
    PlayerProgressProfile progress;
    RecordingWallet wallet;
    ScriptedFreeReviveSpot spot;

    EXPECT_EQ(ReviveScreenModel(level, progress, wallet, spot).ReviveFiguresCount(), 5);
}

TEST(LevelRewardsTest, AWinPaysEveryRewardAboveZeroInFull) {
    LevelData level;
    // The zero entry is skipped, and the second Crystals entry is paid on its own. That leaves two
    // additions, in the level's order, and the returned list has the same length.
    level.Rewards = {{ConsumableCurrencyType::Money, 20}, {ConsumableCurrencyType::Crystals, 0},
                     {ConsumableCurrencyType::Crystals, 3}};
    RecordingWallet wallet;
    const auto paid = LevelRewards::PayWin(level, wallet);

    ASSERT_EQ(wallet.Additions.size(), 2u);
    EXPECT_EQ(wallet.Additions[0], (RecordingWallet::Addition{"Money", 20, SourceData("Level win", "", "")}));
    EXPECT_EQ(wallet.Additions[1], (RecordingWallet::Addition{"Crystals", 3, SourceData("Level win", "", "")}));
    EXPECT_EQ(paid.size(), 2u);
}

// One row of the table: the share of the reward a loss pays, the full reward, and the whole amount
// expected in the wallet.
struct LoseShareCase {
    float share;
    int count;
    // 0: nothing paid.
    int paid;
};

class LoseRewardTest : public ::testing::TestWithParam<LoseShareCase> {};

// The product is cut down, not rounded: 0.25 × 7 = 1.75 pays 1. A result below one adds nothing to
// the wallet, not an entry of zero.
TEST_P(LoseRewardTest, ALossPaysTheTruncatedShareWhenItComesToOneOrMore) {
    LevelData level;
    level.Rewards = {{ConsumableCurrencyType::Money, GetParam().count}};
    RecordingWallet wallet;
    LevelRewards::PayLose(level, GetParam().share, wallet);

    // With nothing paid there is no addition to look at, so the case ends before the checks that
    // read the first one.
    if (GetParam().paid == 0) {
        EXPECT_TRUE(wallet.Additions.empty());
        return;
    }
    ASSERT_EQ(wallet.Additions.size(), 1u);
    EXPECT_EQ(wallet.Additions[0].Value, GetParam().paid);
    EXPECT_EQ(wallet.Additions[0].Source.SourceType, "Level lose");
}

// 0.7 × 10 is 7 in single precision but 6.99999988 in double, which would pay 6; 0.15 × 5 pays nothing.
INSTANTIATE_TEST_SUITE_P(Cases, LoseRewardTest,
                         ::testing::Values(LoseShareCase{0.3f, 10, 3}, LoseShareCase{0.7f, 10, 7},
                                           LoseShareCase{0.25f, 7, 1}, LoseShareCase{0.15f, 5, 0},
                                           LoseShareCase{0.0f, 100, 0}, LoseShareCase{1.0f, 20, 20}));

}  // namespace
}  // namespace landrix::testing
