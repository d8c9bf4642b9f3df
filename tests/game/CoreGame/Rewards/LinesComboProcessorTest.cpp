/*
 * Checks line combos from finding filled rows and columns, through the reward they pay, to the
 * highlights and hint texts they show. Most tests use a turn world whose wallet and analytics only
 * record what they receive; one pays into a real wallet instead. Time moves only when a test steps
 * the world's loop, so an animation can be inspected halfway. Hints and line effects run under the
 * level's token, which one test cancels to see what is left behind.
 */
#include "Scripts/CoreGame/Rewards/LinesComboProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "core/Core/Utility/Pools/PoolableParticleVfx.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameTypes.h"
#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "tests/game/CoreGame/TurnFixture.h"

namespace landrix {
namespace {

struct RewardCase {
    const char* name;
    int baseReward;
    // Pairs of line count and factor. The list is matched on the exact count: with an entry for 2
    // only, three lines pay the plain base.
    std::vector<RewardMultiplier> multipliers;
    int lines;
    double paid;
};

class LinesComboRewardTest : public ::testing::TestWithParam<RewardCase> {};

// The rounding cases sit on a half: 10 x 1.25 = 12.5 goes down to 12, and 10 x 1.35 = 13.5 goes up
// to 14. In the 0.7 case the float is slightly below 0.7, but 5 x 0.7f rounds to exactly 3.5 in
// single precision and so pays 4. The same product kept in double precision would stay just under
// 3.5 and pay 3.
const RewardCase rewardCases[] = {
    {"AHalfRoundsDownToEven", 10, {{2, 1.25f}}, 2, 12},
    {"AHalfRoundsUpToEven", 10, {{2, 1.35f}}, 2, 14},
    {"ACountWithoutAnEntryPaysTheBase", 10, {{2, 1.5f}}, 3, 10},
    {"TheFirstEntryForACountWins", 10, {{3, 2.0f}, {3, 3.0f}}, 3, 20},
    {"SinglePrecisionDecidesTheRounding", 5, {{1, 0.7f}}, 1, 4},
    {"AZeroMultiplierPaysNothing", 10, {{4, 0.0f}}, 4, 0},
};

TEST_P(LinesComboRewardTest, PaysTheBaseTimesTheMultiplierOfTheLineCountRoundedHalfToEven) {
    const RewardCase& c = GetParam();
    testing::TurnWorld world(Vec2Int(5, 5));
    world.linesComboConfig.BaseRewardAmount = c.baseReward;
    world.linesComboConfig.RewardMultipliers = c.multipliers;

    world.linesCombo.AddRewardByCombo(c.lines, Vec3(1, 0, 2));

    // One addition is expected in every case, so a zero multiplier still records a payment, with
    // the value 0.
    ASSERT_EQ(world.wallet.Additions.size(), 1u);
    const auto& paid = world.wallet.Additions[0];
    EXPECT_EQ(paid.Currency, "Money");
    EXPECT_EQ(paid.Value, c.paid);
    // The source position is the given one raised by 1, from (1, 0, 2) to (1, 1, 2).
    EXPECT_EQ(paid.Source, SourceData("line_combo", "lines_count_" + std::to_string(c.lines), std::nullopt,
                                      Vec3(1, 1, 2)));
}

INSTANTIATE_TEST_SUITE_P(Rewards, LinesComboRewardTest, ::testing::ValuesIn(rewardCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinesComboRewardInTheWallet, ALineRewardIsOneBatchOfTheWalletWithItsSourceAndPosition) {
    RegisterCoreGameTypes();
    testing::TurnWorld world(Vec2Int(5, 5));
    world.linesComboConfig.BaseRewardAmount = 10;
    world.linesComboConfig.RewardMultipliers = {{2, 1.5f}};
    CommonConfig config;
    config.Currencies = {std::make_shared<CurrencySettings>("Money")};
    CommonProfile profile;
    // Kept apart from the world's analytics, so the count at the end covers only what the wallet
    // itself reports.
    testing::RecordingAnalytics walletAnalytics;
    Wallet wallet;
    // The wallet needs its currencies configured and its profile loaded before it can be paid. The
    // load is expected to finish without a frame being run.
    wallet.Construct(config, profile, &walletAnalytics);
    ASSERT_TRUE(wallet.Load().IsCompleted());
    std::vector<SourceData> sources;
    auto delivered = wallet.OnChanged().Subscribe(
        [&](const std::vector<TransactionRecord>&, const SourceData& source) { sources.push_back(source); });
    // A second processor over the same config and board, because the world's own one pays into the
    // recording wallet.
    LinesComboProcessor linesCombo{world.linesComboConfig, world.board.size, world.board.grid, wallet,
                                   world.analytics,        world.arguments,  world.localizer};

    linesCombo.AddRewardByCombo(2, Vec3(1, 0, 2));

    EXPECT_EQ(wallet.GetConsumable(ConsumableCurrencyType::Money)->Value(), 15);
    // A single source in the list shows that the 10 x 1.5 = 15 arrived as one change and not as
    // several.
    EXPECT_EQ(sources, std::vector<SourceData>{SourceData("line_combo", "lines_count_2", std::nullopt, Vec3(1, 1, 2))});
    ASSERT_EQ(walletAnalytics.Count("Currency Add"), 1);
}

class LinesComboProcessorTest : public ::testing::Test {
protected:
    // Five columns by four rows, so a mix-up of the two axes changes lengths and centres. The
    // second argument is the frame length in seconds.
    testing::TurnWorld world{Vec2Int(5, 4), 0.05};
};

TEST_F(LinesComboProcessorTest, FindsOnlyTheFilledLinesWithinTheAffectedRange) {
    world.Setup({"PPPPP", "PP.PP", "PPPPw", "P...."});
    // The leftover 99 shows that the search replaces what the list held before.
    std::vector<int> rows{99};
    EXPECT_TRUE(world.linesCombo.TryGetLineCombosRowIndexes(0, 3, rows));
    EXPECT_EQ(rows, (std::vector<int>{0, 2})) << "a building cell fills its row";
    // Row 1 has a gap at column 2. A failed search must also empty the list, which still holds 0
    // and 2 here.
    EXPECT_FALSE(world.linesCombo.TryGetLineCombosRowIndexes(1, 1, rows));
    EXPECT_TRUE(rows.empty());
    std::vector<int> columns;
    EXPECT_TRUE(world.linesCombo.TryGetColumnCombosIndexes(0, 4, columns));
    EXPECT_EQ(columns, std::vector<int>{0});
    // Row 3 is empty from column 1 on, so none of these columns can be full.
    EXPECT_FALSE(world.linesCombo.TryGetColumnCombosIndexes(1, 4, columns));
}

TEST_F(LinesComboProcessorTest, LinesAreReportedAtTheCentreOfTheirLowestIndexWithTheLevelNumber) {
    Vec3 position(9, 9, 9);
    // The indexes are given in descending order, so the result shows that the lowest one is chosen
    // and not the first.
    auto rows = world.linesCombo.ProcessRowCombosAsync({3, 1}, false, world.level.Token(), position);
    EXPECT_EQ(position, Vec3(0, 0, 0.5f)) << "row 1 of 4 rows centred on the origin";
    EXPECT_TRUE(rows.IsCompleted()) << "no hint asked for";
    auto columns = world.linesCombo.ProcessColumnCombosAsync({4, 2}, false, world.level.Token(), position);
    EXPECT_EQ(position, Vec3(0, 0, 0));
    // With no lines there is nothing to show, even though a hint is asked for: the task is done at
    // once and no event is added.
    auto none = world.linesCombo.ProcessColumnCombosAsync({}, true, world.level.Token(), position);
    EXPECT_EQ(position, Vec3());
    EXPECT_TRUE(none.IsCompleted());

    // One event per call that has lines, not per line: two rows and then two columns make two
    // events.
    const testing::RecordingAnalytics::Logged lineComplete{"Line Complete", {{"level", 3}}};
    EXPECT_EQ(world.analytics.Events, (std::vector<testing::RecordingAnalytics::Logged>{lineComplete, lineComplete}));
    EXPECT_TRUE(world.linesCombo.ActiveHints().empty());
}

TEST_F(LinesComboProcessorTest, EachFilledLineGetsAHighlightStretchedOverItAtItsCentre) {
    MonoPoolsManager pools;
    const Prefab highlight("Highlight", [](GameObject& root) {
        // The uneven height of 0.5 shows later that only the axis along the line is stretched.
        root.GetTransform().SetLocalScale(Vec3(1.0f, 0.5f, 1.0f));
        root.AddComponent<ParticleSystem>().SetDuration(0.1f);
        root.AddComponent<PoolableParticleVfx>();
    });
    world.linesComboConfig.HighlightVfxOffset = Vec3(0, 0.2f, 0);
    // The effect has to be set before the lines are processed, or there is nothing to spawn for
    // them.
    world.linesCombo.SetHighlightVfx(pools, highlight);
    Vec3 position;
    auto rows = world.linesCombo.ProcessRowCombosAsync({3, 1}, false, world.level.Token(), position);
    auto columns = world.linesCombo.ProcessColumnCombosAsync({4}, false, world.level.Token(), position);
    std::vector<std::pair<Vec3, Vec3>> shown;
    for (auto* effect : GameObject::Find("[MonoPoolsManager]")->GetComponentsInChildren<PoolableParticleVfx>()) {
        shown.emplace_back(effect->GetTransform().Position(), effect->GetTransform().LocalScale());
    }
    // Two rows and one column. Highlights appear although no hint text was asked for.
    EXPECT_EQ(pools.FindPool(highlight)->NumActive(), 3);
    const std::vector<std::pair<Vec3, Vec3>> expected{
        {Vec3(0, 0.2f, -1.5f), Vec3(5, 0.5f, 1)},  // row 3 of a 5 x 4 board: five cells long
        {Vec3(0, 0.2f, 0.5f), Vec3(5, 0.5f, 1)},
        {Vec3(2, 0.2f, 0), Vec3(1, 0.5f, 4)},      // column 4: four cells long
    };
    // Looked up by value, as the order of the pooled effects is not part of the rule.
    for (const auto& line : expected) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end())
            << line.first.x << "," << line.first.z << " scale " << line.second.x << "," << line.second.z;
    }
}

TEST_F(LinesComboProcessorTest, OneLineShowsTheSingleTextAndMoreShowTheMultiTextWithTheirNumber) {
    auto single = world.linesCombo.ShowComboHintViewAsync(Vec3(1, 0, 0), 1, world.level.Token());
    auto triple = world.linesCombo.ShowComboHintViewAsync(Vec3(0, 0, 1), 3, world.level.Token());
    const auto hints = world.linesCombo.ActiveHints();
    ASSERT_EQ(hints.size(), 2u);
    // The expected texts are localisation keys, with the line count as an argument only for the
    // multi text.
    EXPECT_EQ(hints[0]->Text, "combo.single");
    EXPECT_EQ(hints[0]->WorldPosition, Vec3(1, 0.5f, 0));
    EXPECT_EQ(hints[1]->Text, "combo.multi(3)");
}

TEST_F(LinesComboProcessorTest, AHintGrowsThenRisesWhileFadingAndGoesWhenItsAnimationEnds) {
    // Scale 0 -> 1 over 0.2 s, then a rise of 100 and a fade over 0.5 s; frames of 0.05 s.
    auto hint = world.linesCombo.ShowComboHintViewAsync(Vec3(), 2, world.level.Token());
    const LinesComboHintView* view = world.linesCombo.ActiveHints().at(0);
    // Three frames are 0.15 s, still inside the 0.2 s of growth, so the rise and the fade must not
    // have begun.
    world.loop.Frames(3);
    EXPECT_GT(view->Scale, 0.0f);
    EXPECT_LT(view->Scale, 1.0f);
    EXPECT_FLOAT_EQ(view->VerticalOffset, 0.0f);
    EXPECT_FLOAT_EQ(view->Alpha, 1.0f);
    // Eight frames make 0.4 s: growth is over and the 0.5 s rise is 0.2 s in.
    world.loop.Frames(5);
    EXPECT_FLOAT_EQ(view->Scale, 1.0f);
    EXPECT_GT(view->VerticalOffset, 0.0f);
    EXPECT_LT(view->VerticalOffset, 100.0f);
    EXPECT_LT(view->Alpha, 1.0f);
    EXPECT_FALSE(hint.IsCompleted());
    // The whole animation takes 0.7 s, or 14 frames, so six more would do and 20 leave room. The
    // view pointer is not read after this, since the hint is gone.
    ASSERT_TRUE(world.RunUntilDone(hint, 20));
    EXPECT_TRUE(world.linesCombo.ActiveHints().empty());
}

TEST_F(LinesComboProcessorTest, ACancelledHintStopsWhereItStandsAndEndsQuietly) {
    auto hint = world.linesCombo.ShowComboHintViewAsync(Vec3(), 1, world.level.Token());
    // Two frames are 0.1 s, so the cancel falls in the middle of the growth.
    world.loop.Frames(2);
    world.level.Cancel();
    EXPECT_TRUE(hint.IsCompleted());
    EXPECT_FALSE(hint.IsCanceled() || hint.IsFaulted());
    const auto hints = world.linesCombo.ActiveHints();
    ASSERT_EQ(hints.size(), 1u) << "left where it stood: the level is closing";
    // The scale is read after the cancel and compared five frames later, to catch a tween that
    // goes on running.
    const float scale = hints[0]->Scale;
    world.loop.Frames(5);
    EXPECT_EQ(hints[0]->Scale, scale);
}

}  // namespace
}  // namespace landrix
