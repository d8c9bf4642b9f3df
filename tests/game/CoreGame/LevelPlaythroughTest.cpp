// Shipped levels played from their content to their end through the board alone, by the scripted
// players of the level simulation, on seeded random sources.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "simulation/LevelRun.h"
#include "support/ShippedGameContent.h"

namespace landrix {
namespace {

using simulation::LevelRun;
using simulation::Outcome;
using simulation::Player;

struct PlaythroughCase {
    const char* name;
    int level;
    unsigned seed;
    bool burning;
    Player player;
    Outcome outcome;
};

std::ostream& operator<<(std::ostream& out, const PlaythroughCase& c) {
    return out << c.name;
}

class LevelPlaythroughTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { content = testing::LoadShippedGameContent(); }
    static void TearDownTestSuite() { content.reset(); }

    static inline std::unique_ptr<CoreGameContent> content;
};

class LevelPlaythroughCaseTest : public LevelPlaythroughTest,
                                 public ::testing::WithParamInterface<PlaythroughCase> {};

const PlaythroughCase playthroughCases[] = {
    {"TheQuarryLevelIsWonWithBuildingsFromTheQueue", 6, 2024, false, Player::Greedy, Outcome::Won},
    {"AMixedLevelIsWonWithFilledLinesBurningAway", 5, 7, true, Player::Greedy, Outcome::Won},
    {"AFourResourceLevelIsLostWhenNoTrayFigureFits", 12, 7, false, Player::Greedy, Outcome::NoFigureFits},
    {"CarelessPlayIsLostWhenNoTrayFigureFits", 7, 2024, false, Player::FirstFit, Outcome::NoFigureFits},
};

TEST_P(LevelPlaythroughCaseTest, PlaysTheShippedLevelToItsEnd) {
    const PlaythroughCase& c = GetParam();
    LevelRun run(*content, c.level, c.seed);
    run.Features().IsBurningFilledLinesEnabled = c.burning;

    const auto result = run.Play(c.player);
    EXPECT_TRUE(result.problems.empty()) << ::testing::PrintToString(result.problems);
    ASSERT_EQ(result.outcome, c.outcome) << "after " << result.drops << " landings";

    // Every credit was reported once, and the reports add up to the progress.
    std::map<std::string, Decimal> reported;
    for (const auto& logged : run.Analytics().Events) {
        if (logged.Name != "Resource Collect") continue;
        reported[*logged.Parameters.Find("resource")->AsText()] +=
            std::get<Decimal>(logged.Parameters.Find("amount")->Value());
    }
    for (const auto& [type, total] : run.Collector().ResourcesProgress()) {
        if (total > Decimal()) {
            EXPECT_EQ(reported[std::string(ToString(type))], total) << ToString(type);
        }
    }
    // Nothing taken off the board lingers on it.
    const Vec2Int count = run.Grid().CellsCount();
    for (int x = 0; x < count.x; ++x) {
        for (int y = 0; y < count.y; ++y) {
            if (const auto* block = run.Grid().GetBlockByIndex(x, y)) {
                EXPECT_FALSE(block->IsDestroyed()) << x << "," << y;
            }
        }
    }
    for (const auto& paid : run.Wallet().Additions) {
        EXPECT_EQ(paid.Source.SourceType, "line_combo");
        EXPECT_EQ(paid.Currency, ToString(content->LinesCombo.RewardCurrencyType));
    }
    if (c.burning) {
        EXPECT_FALSE(run.Wallet().Additions.empty()) << "the level filled lines";
    }

    const auto& goal = content->Levels.Levels[static_cast<std::size_t>(c.level)].Goal.ResourceToCollect;
    bool met = true;
    for (const auto& entry : goal) met &= run.Collector().GetResourceProgress(entry.Type) >= Decimal(entry.Count);
    EXPECT_EQ(met, c.outcome == Outcome::Won);
    if (c.outcome == Outcome::NoFigureFits) {
        EXPECT_GT(run.FiguresLeft(), 0);
        EXPECT_FALSE(run.AnyTrayFigureFits());
        EXPECT_FALSE(run.HasAnyMove()) << "the player finds no place either";
    }
}

// With burning off (the default) only buildings clear the board, so every shipped level must be
// won by consuming land alone: the search player wins each level on every seed of a fixed set,
// taking the revives the level allows. The figures over 200 seeds are in docs/board-content.md
// (bench/campaign). One test per level, so that they run side by side.
class ShippedLevelTest : public LevelPlaythroughTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelTest, TheSearchPlayerWinsItOnEachSeedOfTheSet) {
    const int level = GetParam();
    const auto levels = static_cast<int>(content->Levels.Levels.size());
    if (level >= levels) GTEST_SKIP() << "the campaign has " << levels << " levels";
    const auto& goal = content->Levels.Levels[static_cast<std::size_t>(level)].Goal.ResourceToCollect;
    for (const unsigned seed : {3u, 17u, 100u, 2024u, 4711u}) {
        LevelRun run(*content, level, seed + static_cast<unsigned>(level));
        ASSERT_FALSE(run.Features().IsBurningFilledLinesEnabled);
        const auto result = run.Play(Player::Search, true);
        EXPECT_TRUE(result.problems.empty()) << ::testing::PrintToString(result.problems);
        std::string progress;
        for (const auto& entry : goal) {
            progress += std::string(" ") + std::string(ToString(entry.Type)) + " " +
                        std::to_string(run.Collector().GetResourceProgress(entry.Type).ToDouble()) + "/" +
                        std::to_string(entry.Count);
        }
        EXPECT_EQ(result.outcome, Outcome::Won)
            << run.Picture() << "seed " << seed << ": " << ToString(result.outcome) << " after " << result.drops
            << " landings with " << result.figuresLeft << " figure(s) left," << progress;
    }
}

TEST_F(LevelPlaythroughTest, TheCampaignHasTheLevelsItsTestsCover) {
    EXPECT_EQ(content->Levels.Levels.size(), 13u) << "the level tests below cover levels 0 to 12";
}

INSTANTIATE_TEST_SUITE_P(Campaign, ShippedLevelTest, ::testing::Range(0, 13));

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythroughCaseTest, ::testing::ValuesIn(playthroughCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace landrix
