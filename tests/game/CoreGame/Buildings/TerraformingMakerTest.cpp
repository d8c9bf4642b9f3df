/*
 * Runs terraforming passes over a small board and checks which land blocks a building consumes, in
 * what order, and what is credited for them. Setup and Place put blocks on the board, the maker
 * records them as landings, and TryTerraformField checks those landings and writes the matches
 * into map. Where a case makes a first pass, that pass uses up what Setup landed, so the next one
 * deals with the blocks the case places itself.
 */
#include "Scripts/CoreGame/Buildings/TerraformingMaker.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/CoreGame/TurnFixture.h"

namespace landrix {
namespace {

class TerraformingMakerTest : public ::testing::Test {
protected:
    testing::TurnWorld world{Vec2Int(5, 5)};
    TerraformMap map;
};

TEST_F(TerraformingMakerTest, ABuildingsReachIsClippedToTheBoardAndScannedFarthestFirst) {
    // The quarry reaches two cells along its row and column and none diagonally.
    world.Setup({".MMM.", "M....", "M....", ".....", "....."});
    // Uses up the landings from Setup, so the second pass has only the quarry and the mountain at
    // (4, 0) to check.
    world.terraforming.TryTerraformField(map);
    map.Clear();
    world.Place({0, 0}, ReliefType::BuildingQuarry);
    world.Place({4, 0}, ReliefType::Mountains);

    std::vector<Vec3> creditedAt;
    auto credits = world.collector.ResourceChanged().Subscribe(
        [&](const ResourceChangeData& change) { creditedAt.push_back(change.SourceWorldPosition); });
    world.terraforming.TryTerraformField(map);

    ASSERT_EQ(world.terraforming.LandedBuildings().size(), 1u);
    // Each ray is listed from its far end: x + 2, x + 1, then y + 2, y + 1. From the corner (0, 0)
    // the rays towards negative x and y leave the board at once and add no cells.
    EXPECT_EQ(world.terraforming.LandedBuildings()[0].AffectedCoords,
              (std::vector<Vec2Int>{{2, 0}, {1, 0}, {0, 2}, {0, 1}}));
    ASSERT_EQ(map.Size(), 1u);
    EXPECT_EQ(map.begin()->BuildingCell, Vec2Int(0, 0));
    EXPECT_EQ(map.begin()->ConsumedCells, (std::vector<Vec2Int>{{2, 0}, {1, 0}, {0, 2}, {0, 1}}));
    const auto at = [&](int x, int y) { return world.board.grid.GridIndexToWorldPosition({x, y}, 0.0f) + Vec3(0, 1, 0); };
    EXPECT_EQ(creditedAt, (std::vector<Vec3>{at(2, 0), at(1, 0), at(0, 2), at(0, 1)}))
        << "each credit comes from its block, raised by the hint offset";
    EXPECT_EQ(world.collector.GetResourceProgress(ResourceType::Stone), Decimal(4)) << "(3, 0) is out of reach";
}

TEST_F(TerraformingMakerTest, TheDiagonalsAreScannedRayByRayAfterTheRowAndTheColumn) {
    auto& sawmill = world.board.buildings.Buildings[0];
    sawmill.AffectedRangeHorizontal = sawmill.AffectedRangeVertical = sawmill.AffectedRangeDiagonal = 2;
    world.Setup({"F.F.F", ".F.F.", "F.F.F", ".F.F.", "F.F.F"});
    world.terraforming.TryTerraformField(map);
    map.Clear();
    // Setup put a forest on the centre, so the cell is freed for the sawmill; 12 forests remain
    // around it.
    world.board.grid.RemoveBlockAtIndex({2, 2});
    world.Place({2, 2}, ReliefType::BuildingSawmill);
    world.terraforming.TryTerraformField(map);
    // The row comes first, then the column, then the four diagonals, each with its outer cell
    // before the inner one, as (0, 0) before (1, 1). The cells right beside the sawmill in its row
    // and column are empty, so they are not in the list.
    EXPECT_EQ(map.begin()->ConsumedCells,
              (std::vector<Vec2Int>{{0, 2}, {4, 2}, {2, 0}, {2, 4}, {0, 0}, {1, 1}, {4, 0}, {3, 1}, {0, 4}, {1, 3},
                                    {4, 4}, {3, 3}}));
}

TEST_F(TerraformingMakerTest, OnlyWhatLandedSinceTheLastPassIsChecked) {
    world.Setup({"s....", ".....", ".....", ".....", "....."});
    world.terraforming.TryTerraformField(map);
    world.Place({4, 4}, ReliefType::Forest);
    world.Place({1, 1}, ReliefType::Plain);
    map.Clear();
    world.terraforming.TryTerraformField(map);
    EXPECT_TRUE(map.Empty()) << "no building reaches them, and the sawmill is not scanned again";
    // New land is enough for a match: the sawmill that reaches it landed in an earlier pass.
    world.Place({1, 0}, ReliefType::Forest);
    world.terraforming.TryTerraformField(map);
    ASSERT_EQ(map.Size(), 1u);
    EXPECT_EQ(map.begin()->ConsumedCells, (std::vector<Vec2Int>{{1, 0}}));
    map.Clear();
    world.terraforming.TryTerraformField(map);
    EXPECT_TRUE(map.Empty()) << "a pass with nothing new finds nothing";
}

TEST_F(TerraformingMakerTest, ARemovedBuildingIsForgottenAndNoLongerConsumes) {
    world.Setup({"s....", ".....", ".....", ".....", "....."});
    world.terraforming.TryTerraformField(map);
    world.board.grid.RemoveBlockAtIndex({0, 0});
    // The list is already empty here, before another pass has run.
    EXPECT_TRUE(world.terraforming.LandedBuildings().empty());
    world.Place({1, 0}, ReliefType::Forest);
    world.terraforming.TryTerraformField(map);
    EXPECT_TRUE(map.Empty());
}

TEST_F(TerraformingMakerTest, ABlockRemovedBeforeThePassIsNotChecked) {
    world.Setup({"s....", ".....", ".....", ".....", "....."});
    world.terraforming.TryTerraformField(map);
    world.Place({1, 0}, ReliefType::Forest);
    // Place recorded the landing; the removal has to drop it, or the pass would consume a block
    // that is no longer on the board.
    world.board.grid.RemoveBlockAtIndex({1, 0});
    world.terraforming.TryTerraformField(map);
    EXPECT_TRUE(map.Empty());
}

TEST_F(TerraformingMakerTest, ABuildingWithoutDataConsumesNothing) {
    world.board.buildings.Buildings.pop_back();  // no water pump
    world.Setup({"pR...", ".....", ".....", ".....", "....."});
    world.terraforming.TryTerraformField(map);
    EXPECT_TRUE(map.Empty());
    EXPECT_TRUE(world.collector.ResourcesProgress().empty());
}

TEST_F(TerraformingMakerTest, AfterDisposalLandingsAreNoLongerRecorded) {
    // Disposal comes before Setup, so neither the sawmill nor the forest beside it is recorded, a
    // pair that would match otherwise.
    world.terraforming.Dispose();
    world.Setup({"sF...", ".....", ".....", ".....", "....."});
    world.terraforming.TryTerraformField(map);
    EXPECT_TRUE(map.Empty());
    EXPECT_TRUE(world.terraforming.LandedBuildings().empty());
}

}  // namespace
}  // namespace landrix
