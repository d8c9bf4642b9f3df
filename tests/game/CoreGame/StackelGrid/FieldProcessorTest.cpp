/*
 * Plays whole turns on a 5 x 5 board and checks what they collect, pay, burn and leave behind. A
 * test sets up a board if it needs one, initializes the field, lands blocks and passes the landing
 * result to the field processor. Credits, payments and the emptying of cells are settled inside
 * that call; the task it returns covers only the animations that follow. The case table checks
 * both stages of a single turn, and the tests after it cover state that lasts between turns:
 * waiting buildings, cancellation, overlapping turns and refused landings.
 */
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "tests/game/CoreGame/TurnFixture.h"

namespace landrix {
namespace {

using testing::ReliefOf;
using testing::TurnWorld;

// The position includes the reward offset, so it lies 1 above the centre of the line, while the
// hint for the same line lies 0.5 above it.
struct ExpectedPayment {
    double amount;
    Vec3 position;
    const char* sourceId;
};

struct ExpectedHint {
    const char* text;
    Vec3 position;
};

// One turn from the starting board to the settled one. Each string is a row, with y counted from
// the top and x along the string; a dot is an empty cell, capitals are land and small letters are
// buildings. The starting board must not hold a building with land it can take in reach, or that
// land would be credited before the turn begins.
struct TurnCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<Vec2Int> landing;
    char landingRelief;
    bool burning;
    // Resource totals after the turn, as decimal texts.
    std::map<ResourceType, const char*> credits;
    // Land that flew into a building, buildings that consumed and left, land burned (in order).
    std::vector<Vec2Int> consumed;
    // The building cells that took land. A building that found nothing is not listed and must
    // still stand in the final board.
    std::vector<Vec2Int> leaving;
    // The order counts here: rows come before columns, a row goes from left to right and a column
    // from the highest y to 0. A crossing cell is listed once, with its row, so a full row and a
    // full column give 9 cells and not 10.
    std::vector<Vec2Int> burned;
    // Left empty when the wallet must not be touched. Otherwise one payment covers all the lines
    // of the turn.
    std::optional<ExpectedPayment> payment;
    // Rows together report one event and columns together another: a row with a column gives 2,
    // but two columns alone give 1.
    int lineCompleteEvents;
    std::vector<ExpectedHint> hints;
    std::vector<std::string> after;
};

std::ostream& operator<<(std::ostream& out, const TurnCase& c) { return out << c.name; }

using Cells = std::set<std::pair<int, int>>;

// Merges the lists into a set, so two sides can be compared without regard to order.
Cells CellsOf(std::initializer_list<const std::vector<Vec2Int>*> lists) {
    Cells cells;
    for (const auto* list : lists) {
        for (const auto cell : *list) cells.insert({cell.x, cell.y});
    }
    return cells;
}

bool Contains(const std::vector<Vec2Int>& cells, Vec2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

class FieldProcessorTurnTest : public ::testing::TestWithParam<TurnCase> {};

// 5 x 5, centred on the origin: cell (x, y) stands at (x - 2, 0, 2 - y); row r's centre is
// (0, 0, 2 - r), column c's (c - 2, 0, 0). Rewards: 10, times 1.5 for two lines; offset (0, 1, 0).
const TurnCase turnCases[] = {
    {"ARowAndAColumnPayOnceForBothAtTheBoardCentreAndTheirCrossingBurnsWithTheRow",
     {"PPPP.", "....P", "....P", "....P", "....P"}, {{4, 0}}, 'P', true, {}, {}, {},
     {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 4}, {4, 3}, {4, 2}, {4, 1}},
     ExpectedPayment{15, {0, 1, 0}, "lines_count_2"}, 2, {{"combo.multi(2)", {0, 0.5f, 0}}},
     {".....", ".....", ".....", ".....", "....."}},
    {"TwoColumnsPayOnceForTwoLinesAtTheLeftOne",
     {"PP...", "PP...", "PP...", "PP...", "....."}, {{0, 4}, {1, 4}}, 'P', true, {}, {}, {},
     {{0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}},
     ExpectedPayment{15, {-2, 1, 0}, "lines_count_2"}, 1, {{"combo.multi(2)", {-2, 0.5f, 0}}},
     {".....", ".....", ".....", ".....", "....."}},
    {"WithBurningOffFilledLinesStayAndStillPay",
     {"PPPP.", "....P", "....P", "....P", "....P"}, {{4, 0}}, 'P', false, {}, {}, {}, {},
     ExpectedPayment{15, {0, 1, 0}, "lines_count_2"}, 2, {{"combo.multi(2)", {0, 0.5f, 0}}},
     {"PPPPP", "....P", "....P", "....P", "....P"}},
    {"ARowWhoseLandAllWentIntoABuildingPaysButBurnsNothing",
     {"MM.MM", ".....", ".....", ".....", "....."}, {{2, 0}}, 'q', true, {{ResourceType::Stone, "4"}},
     {{0, 0}, {1, 0}, {4, 0}, {3, 0}}, {{2, 0}}, {}, ExpectedPayment{10, {0, 1, 2}, "lines_count_1"}, 1,
     {{"combo.single", {0, 0.5f, 2}}}, {".....", ".....", ".....", ".....", "....."}},
    {"ARowOfBuildingsAloneIsNoComboButCountsInTheLineTotal",
     {"F....", "F....", ".wwww", "F....", "F...."}, {{0, 2}}, 'w', true, {}, {}, {},
     {{0, 4}, {0, 3}, {0, 1}, {0, 0}}, ExpectedPayment{10, {-2, 1, 0}, "lines_count_1"}, 1,
     {{"combo.single", {-2, 0.5f, 0}}}, {".....", ".....", "wwwww", ".....", "....."}},
    {"TwoCellsOfOneBuildingReachingOneForestCreditItOnceAndBothLeave",
     {".....", "..F..", ".....", ".....", "....."}, {{1, 0}, {2, 0}}, 's', true, {{ResourceType::Wood, "1"}},
     {{2, 1}}, {{1, 0}, {2, 0}}, {}, std::nullopt, 0, {}, {".....", ".....", ".....", ".....", "....."}},
    {"AForestTwoBuildingsReachGoesToTheOneThatLandedFirst",
     {".....", ".s.s.", ".....", ".....", "....."}, {{2, 1}}, 'F', true, {{ResourceType::Wood, "1"}}, {{2, 1}},
     {{1, 1}}, {}, std::nullopt, 0, {}, {".....", "...s.", ".....", ".....", "....."}},
    {"LandNoRecipeTakesStaysAndSoDoesTheBuilding",
     {".....", ".....", "..s..", ".....", "....."}, {{2, 1}}, 'P', true, {}, {}, {}, {}, std::nullopt, 0, {},
     {".....", "..P..", "..s..", ".....", "....."}},
    {"RowsFourAndOnePayAndShowAtRowOne",
     {".....", ".PPPP", "..P..", ".....", ".PPPP"}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, 'P', true, {}, {}, {},
     {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}},
     ExpectedPayment{15, {0, 1, 1}, "lines_count_2"}, 1, {{"combo.multi(2)", {0, 0.5f, 1}}},
     {".....", ".....", "P.P..", "P....", "....."}},
    {"ABuildingInABurnedRowStays",
     {"FFwF.", ".....", ".....", ".....", "....."}, {{4, 0}}, 'F', true, {}, {}, {},
     {{0, 0}, {1, 0}, {3, 0}, {4, 0}}, ExpectedPayment{10, {0, 1, 2}, "lines_count_1"}, 1,
     {{"combo.single", {0, 0.5f, 2}}}, {"..w..", ".....", ".....", ".....", "....."}},
    {"LandAWaitingBuildingTakesLeavesWithItAndTheRestOfItsRowBurns",
     {"PPp.P", ".....", ".....", ".....", "....."}, {{3, 0}}, 'R', true, {{ResourceType::Water, "0.5"}},
     {{3, 0}}, {{2, 0}}, {{0, 0}, {1, 0}, {4, 0}}, ExpectedPayment{10, {0, 1, 2}, "lines_count_1"}, 1,
     {{"combo.single", {0, 0.5f, 2}}}, {".....", ".....", ".....", ".....", "....."}},
};

TEST_P(FieldProcessorTurnTest, TheTurnIsSettledBeforeItsFirstWaitAndItsAnimationsFinishTheBlocks) {
    const TurnCase& c = GetParam();
    TurnWorld world(Vec2Int(5, 5));
    world.features.IsBurningFilledLinesEnabled = c.burning;
    world.Setup(c.board);
    world.field.Initialize();
    // Guards the case data: a credit made while initializing would otherwise be mistaken for part
    // of the turn.
    ASSERT_TRUE(world.collector.ResourcesProgress().empty()) << "the starting board credits nothing";

    const auto result = world.Land(c.landing, ReliefOf(c.landingRelief));
    // Recorded after the landing, so it includes the new blocks, and before the turn, because a
    // removed block can no longer be found through the grid.
    std::map<const Block*, Vec2Int> cellOf;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (const auto* block = world.board.grid.GetBlockByIndex(x, y)) cellOf[block] = Vec2Int(x, y);
        }
    }
    std::vector<Vec2Int> removed;
    std::vector<const Block*> removedBlocks;
    // The subscription has to be in place before the turn starts, since the removals happen inside
    // the call below.
    auto removal = world.board.grid.BlockRemoved().Subscribe([&](Block& block) {
        removed.push_back(cellOf.at(&block));
        removedBlocks.push_back(&block);
    });

    // No frame is run between this call and the checks that follow, so they see just what was
    // settled before the first wait. Lines are judged with the collected land still counted: in
    // the quarry case the row MMqMM pays 10 although all its land goes into the building.
    auto turn = world.field.ProcessField(result, world.level.Token());

    EXPECT_EQ(world.Rows(), c.after);
    std::map<ResourceType, Decimal> expectedCredits;
    for (const auto& [type, total] : c.credits) expectedCredits[type] = Decimal::Parse(total);
    EXPECT_EQ(world.collector.ResourcesProgress(), expectedCredits);
    // One report per land block taken, not per building that reaches it: two sawmill cells beside
    // one forest give one report and 1 wood.
    EXPECT_EQ(world.analytics.Count("Resource Collect"), static_cast<int>(c.consumed.size()));
    EXPECT_EQ(world.analytics.Count("Line Complete"), c.lineCompleteEvents);
    std::vector<testing::RecordingWallet::Addition> expectedPayments;
    if (c.payment) {
        // For two lines the amount is 10 x 1.5 = 15, in a single addition even when one is a row
        // and the other a column.
        expectedPayments.push_back(
            {"Money", c.payment->amount, SourceData("line_combo", c.payment->sourceId, std::nullopt, c.payment->position)});
    }
    EXPECT_EQ(world.wallet.Additions, expectedPayments);

    // The case does not fix how collected land and leaving buildings interleave, so all removals
    // are compared as a set and only the burned ones in order.
    EXPECT_EQ(CellsOf({&removed}), CellsOf({&c.consumed, &c.leaving, &c.burned}));
    // Must stop the test on failure: with fewer removals than burned cells, the iterator below
    // would start before the beginning of the list.
    ASSERT_GE(removed.size(), c.burned.size());
    EXPECT_EQ(std::vector<Vec2Int>(removed.end() - static_cast<long>(c.burned.size()), removed.end()), c.burned)
        << "the burned land leaves last, in burning order";

    const auto hints = world.linesCombo.ActiveHints();
    ASSERT_EQ(hints.size(), c.hints.size());
    for (std::size_t i = 0; i < hints.size(); ++i) {
        EXPECT_EQ(hints[i]->Text, c.hints[i].text);
        EXPECT_EQ(hints[i]->WorldPosition, c.hints[i].position);
    }

    // Removing nothing is not enough to end at once. With burning off, filled lines stay on the
    // board, but their hint still has to play.
    ASSERT_EQ(turn.IsCompleted(), removed.empty() && c.hints.empty()) << "only a turn without animations ends at once";
    // Where collected land should end its flight: the centre of a leaving building's cell plus the
    // configured offset. The case does not say which building took which land, so any of these
    // targets is accepted.
    std::vector<Vec3> buildingTargets;
    for (const auto cell : c.leaving) {
        buildingTargets.push_back(world.board.grid.GridIndexToWorldPosition(cell, 0.0f) + world.collectConfig.OffsetToTargetMove);
    }
    ASSERT_TRUE(world.RunUntilDone(turn));
    EXPECT_TRUE(world.linesCombo.ActiveHints().empty());
    // The grid let go of these blocks long before, but they are marked destroyed and can still be
    // read here, with the position and scale their animation ended on.
    for (const auto* block : removedBlocks) {
        const Vec2Int cell = cellOf.at(block);
        EXPECT_TRUE(block->IsDestroyed()) << cell.x << "," << cell.y;
        if (Contains(c.burned, cell)) {
            EXPECT_EQ(block->Position(), world.board.grid.GridIndexToWorldPosition(cell, 0.0f)) << "burns where it stood";
            // Burning shrinks a block to zero where it stands, while collected land keeps the
            // configured target scale at the end of its flight.
            EXPECT_EQ(block->LocalScale(), Vec3()) << "burned away";
        }
        if (Contains(c.consumed, cell)) {
            EXPECT_NE(std::find(buildingTargets.begin(), buildingTargets.end(), block->Position()), buildingTargets.end())
                << "flew into its building";
            EXPECT_EQ(block->LocalScale(), world.collectConfig.TargetScale);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Turns, FieldProcessorTurnTest, ::testing::ValuesIn(turnCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace landrix

namespace landrix {
namespace {

// The tests below share only this setup: each starts from its own world, with no waiting buildings
// from another test.
class FieldProcessorTest : public ::testing::Test {
protected:
    TurnWorld world{Vec2Int(5, 5)};
};

TEST_F(FieldProcessorTest, TheStartingBoardsBuildingsTakeTheirLandOnceAndLeaveWithItAtOnce) {
    // The sawmill's forests lie before and after it in landing order; the windmill has no plain.
    world.Setup({".F...", ".sF..", "....w", ".....", "....."});
    std::vector<const Block*> gone;
    // Taken before initializing, because these three cells are empty afterwards.
    std::map<const Block*, Vec2Int> cellOf{{world.board.grid.GetBlockByIndex(1, 0), {1, 0}},
                                           {world.board.grid.GetBlockByIndex(1, 1), {1, 1}},
                                           {world.board.grid.GetBlockByIndex(2, 1), {2, 1}}};

    world.field.Initialize();

    // Two forests give 2 wood and two reports: the sawmill takes all the matching land in its
    // reach, not just the first it finds.
    EXPECT_EQ(world.collector.GetResourceProgress(ResourceType::Wood), Decimal(2));
    EXPECT_EQ(world.analytics.Count("Resource Collect"), 2);
    EXPECT_EQ(world.Rows(), (std::vector<std::string>{".....", ".....", "....w", ".....", "....."}));
    for (const auto& [block, cell] : cellOf) EXPECT_TRUE(block->IsDestroyed()) << cell.x << "," << cell.y;
    // On the starting board the blocks go without a flight, unlike in a turn, so no tween may be
    // left running.
    EXPECT_EQ(Tweens::ActiveCount(), 0) << "nothing animates";

    // The windmill waits with its reach recorded: a plain landing beside it is taken.
    auto turn = world.field.ProcessField(world.Land({{4, 1}}, ReliefType::Plain), world.level.Token());
    // One plain is worth 2 food, where one forest gave 1 wood. The plain at (4, 1) touches the
    // windmill at (4, 2), and both leave.
    EXPECT_EQ(world.collector.GetResourceProgress(ResourceType::Food), Decimal(2));
    EXPECT_EQ(world.Rows(), (std::vector<std::string>{".....", ".....", ".....", ".....", "....."}));
}

TEST_F(FieldProcessorTest, AStartingBoardWithoutBuildingsCreditsNothingAndKeepsEveryBlock) {
    // With no building on the board, even land of four kinds side by side must come through
    // untouched.
    world.Setup({"PFMR.", "RMFP.", ".....", ".....", "....."});
    world.field.Initialize();
    EXPECT_TRUE(world.collector.ResourcesProgress().empty());
    EXPECT_EQ(world.Rows(), (std::vector<std::string>{"PFMR.", "RMFP.", ".....", ".....", "....."}));
}

TEST_F(FieldProcessorTest, ABuildingThatFindsNothingWaitsUntilMatchingLandLandsInItsReach) {
    world.field.Initialize();
    // Nothing is in reach and no line is filled, so the turn has no animation and is complete on
    // return.
    auto first = world.field.ProcessField(world.Land({{2, 2}, {2, 3}}, ReliefType::BuildingSawmill), world.level.Token());
    EXPECT_TRUE(first.IsCompleted());
    // The forest at (0, 0) is two columns from the nearer sawmill cell, one more than its reach.
    auto second = world.field.ProcessField(world.Land({{0, 0}}, ReliefType::Forest), world.level.Token());
    EXPECT_EQ(world.Rows(), (std::vector<std::string>{"F....", ".....", "..s..", "..s..", "....."}))
        << "out of reach";
    // Each sawmill cell waits on its own. The forest at (3, 4) touches the lower cell at (2, 3)
    // diagonally but lies two rows below the upper one; the forest at (4, 4) is two columns from
    // both and stays.
    auto third = world.field.ProcessField(world.Land({{3, 4}, {4, 4}}, ReliefType::Forest), world.level.Token());
    EXPECT_EQ(world.collector.GetResourceProgress(ResourceType::Wood), Decimal(1));
    EXPECT_EQ(world.Rows(), (std::vector<std::string>{"F....", ".....", "..s..", ".....", "....F"}))
        << "the lower sawmill cell takes the forest on its diagonal and leaves; the upper one waits";
    EXPECT_TRUE(world.RunUntilDone(third));
}

TEST_F(FieldProcessorTest, CancellingDuringTheCollectionSkipsTheBurningButKeepsCreditsAndPayments) {
    world.features.IsBurningFilledLinesEnabled = true;
    // The gap at column 3 is filled by the landing, which completes the row and also gives the
    // windmill a plain. The turn therefore has a collection followed by a burning.
    world.Setup({"PFw.P", ".....", ".....", ".....", "....."});
    world.field.Initialize();
    // Fetched before the turn, since the cell is emptied as soon as the turn is settled, long
    // before the block would burn.
    const Block* burnedLater = world.board.grid.GetBlockByIndex(0, 0);

    auto turn = world.field.ProcessField(world.Land({{3, 0}}, ReliefType::Plain), world.level.Token());
    // Far enough for the collection to be under way but not over, so the cancel comes before the
    // burning begins.
    world.loop.Frames(10);
    world.level.Cancel();

    EXPECT_TRUE(turn.IsCompleted());
    EXPECT_FALSE(turn.IsFaulted() || turn.IsCanceled()) << "cancellation ends a turn quietly";
    // Credit and payment were both booked before the first wait, so the cancel cannot take them
    // back.
    EXPECT_EQ(world.collector.GetResourceProgress(ResourceType::Food), Decimal(2));
    EXPECT_EQ(world.wallet.Additions.size(), 1u);
    EXPECT_FALSE(burnedLater->IsDestroyed()) << "its burning never started";
    EXPECT_EQ(burnedLater->LocalScale(), Vec3(1, 1, 1));
    // Gives anything left running ample time to finish; the cancelled turn must leave no tween
    // behind.
    world.loop.Frames(200);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(FieldProcessorTest, ALandingDuringAnEarlierTurnsBurningIsNeverBurnedWithIt) {
    world.features.IsBurningFilledLinesEnabled = true;
    world.Setup({"PPPP.", ".....", ".....", ".....", "....."});
    world.field.Initialize();
    auto first = world.field.ProcessField(world.Land({{4, 0}}, ReliefType::Plain), world.level.Token());
    // Makes sure the two turns really overlap; if the first were already over, the test would
    // prove nothing.
    ASSERT_FALSE(first.IsCompleted());

    // The row reads empty at once, so the next figure may land in it before the flames are out.
    auto second = world.field.ProcessField(world.Land({{1, 0}, {2, 0}}, ReliefType::Forest), world.level.Token());
    // Fetched while the first turn is still burning, so the check after it ends is about this very
    // block.
    const Block* newcomer = world.board.grid.GetBlockByIndex(1, 0);
    ASSERT_TRUE(world.RunUntilDone(first));

    EXPECT_EQ(world.Rows(), (std::vector<std::string>{".FF..", ".....", ".....", ".....", "....."}));
    EXPECT_FALSE(newcomer->IsDestroyed());
    // The second landing fills two of the row's five cells, so it completes no line and adds no
    // payment.
    EXPECT_EQ(world.wallet.Additions.size(), 1u) << "the emptied row is not paid again";
}

TEST_F(FieldProcessorTest, ALandingRefusedOverAnOccupiedCellLeavesLaterTurnsWhole) {
    world.field.Initialize();
    auto windmill = world.field.ProcessField(world.Land({{3, 3}}, ReliefType::BuildingWindmill), world.level.Token());
    const Block* waiting = world.board.grid.GetBlockByIndex(3, 3);

    // The refused landing must leave no trace: the cell keeps the very same block, and the
    // windmill keeps waiting with its reach intact.
    EXPECT_FALSE(world.TryLand({{3, 3}}, ReliefType::Plain).has_value());
    EXPECT_EQ(world.board.grid.GetBlockByIndex(3, 3), waiting);

    auto second = world.field.ProcessField(world.Land({{4, 3}}, ReliefType::BuildingWindmill), world.level.Token());
    // The plain at (2, 3) touches the windmill at (3, 3) but is two columns from the one at (4,
    // 3), so only the first one takes it and leaves.
    auto plain = world.field.ProcessField(world.Land({{2, 3}}, ReliefType::Plain), world.level.Token());
    EXPECT_EQ(world.collector.GetResourceProgress(ResourceType::Food), Decimal(2))
        << "the first windmill takes the plain beside it";
    EXPECT_EQ(world.Rows(), (std::vector<std::string>{".....", ".....", ".....", "....w", "....."}));
    // Running the turn to its end also covers the animation stage, where a leftover of the refused
    // landing could still make it fail.
    EXPECT_TRUE(world.RunUntilDone(plain));
    EXPECT_FALSE(plain.IsFaulted());
}

}  // namespace
}  // namespace landrix
