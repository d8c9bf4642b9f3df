/*
 * Checks how a level's flat list of reliefs becomes landed blocks on the board. The fixture stores
 * the layout as level 1, the level its arguments select, and Initialize then lands one block for
 * each entry that is not None and lies on the board. The tests read the result from the grid, the
 * landing events and the log, so listeners are set up before Initialize is called.
 */
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "Scripts/CoreGame/Blocks/BuildingBlock.h"
#include "engine/app/Log.h"

namespace landrix {
namespace {

using testing::Board;

constexpr auto _ = ReliefType::None;
constexpr auto P = ReliefType::Plain;
constexpr auto F = ReliefType::Forest;
constexpr auto W = ReliefType::BuildingWindmill;
constexpr auto S = ReliefType::BuildingSawmill;

// Members are built in the order they are declared, so board, levels and arguments must stay above
// the initializer that is given them. The constructor body fills levels after that, which works
// because the layout is read in Initialize.
struct InitializerFixture {
    Board board{{4, 3}};
    LevelsConfig levels;
    CoreModuleArguments arguments{1, false};
    StackelBoardInitializer initializer{board.size,    board.grid, board.factory,
                                        board.figures, levels,     arguments};

    explicit InitializerFixture(std::vector<ReliefType> matrix, Vec2Int boardSize = {4, 3}) {
        levels.Levels.resize(2);
        levels.Levels[1].BoardSize = boardSize;
        levels.Levels[1].BoardMatrix = std::move(matrix);
    }
};

TEST(StackelBoardInitializerTest, TheLayoutFillsRowsFromTheFarEdgeWithLandAndBuildings) {
    // Entry i goes to column i % 4 and row i / 4: the sawmill is entry 5, so it lands on (1, 1).
    InitializerFixture fixture({P, _, _, W,  //
                                F, S, _, _,  //
                                _, _, _, P});
    std::vector<std::string> landed;
    auto subscription = fixture.board.grid.BlockLanded().Subscribe([&](const BlockLandedInfo& info) {
        landed.push_back(std::string(ToString(info.Block->ReliefType())) + " " + std::to_string(info.XCoord) +
                         "," + std::to_string(info.YCoord));
    });

    fixture.initializer.Initialize();

    EXPECT_EQ(landed, (std::vector<std::string>{"Plain 0,0", "BuildingWindmill 3,0", "Forest 0,1",
                                                "BuildingSawmill 1,1", "Plain 3,2"}));
    const auto& grid = fixture.board.grid;
    EXPECT_EQ(grid.GetEmptyBlocksCount(), 7);
    auto* windmill = grid.GetBlockByIndex(3, 0);
    ASSERT_NE(dynamic_cast<BuildingBlock*>(windmill), nullptr);
    // Four columns around the origin have centres from -1.5 to 1.5 and three rows from 1 down to
    // -1, so (3, 0) is at x = -1.5 + 3, z = 1.
    EXPECT_EQ(windmill->Position(), Vec3(1.5f, 0.0f, 1.0f)) << "far right corner";
    EXPECT_EQ(grid.GetBlockByIndex(0, 1)->Position(), Vec3(-1.5f, 0.0f, 0.0f)) << "entry W is one row nearer";
    const auto* land = grid.GetBlockByIndex(0, 0);
    // rfind with start 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(land->Mesh().rfind("Plain/Relief", 0), 0u) << "landed look: " << land->Mesh();
    EXPECT_FALSE(land->Owner().IsDraggable());
    EXPECT_EQ(fixture.board.factory.Count(), 5u);
}

TEST(StackelBoardInitializerTest, AnEmptyLayoutLandsNothing) {
    InitializerFixture fixture(std::vector<ReliefType>(12, _));
    int landed = 0;
    auto subscription = fixture.board.grid.BlockLanded().Subscribe([&](const BlockLandedInfo&) { ++landed; });
    fixture.initializer.Initialize();
    EXPECT_EQ(landed, 0);
    EXPECT_EQ(fixture.board.grid.GetEmptyBlocksCount(), 12);
}

TEST(StackelBoardInitializerTest, ALayoutForAnotherBoardSizeIsReportedAndCellsBeyondTheBoardAreLeftOut) {
    std::vector<ReliefType> matrix(15, _);
    // The board's width decides, not the layout's: in a 5-wide layout entry 4 would be (4, 0), but
    // here it is 4 % 4 = 0, 4 / 4 = 1.
    matrix[4] = F;   // (0, 1) on the 4-wide board
    matrix[14] = P;  // beyond the 12 cells
    InitializerFixture fixture(matrix, {5, 3});
    LogCapture log;

    fixture.initializer.Initialize();

    EXPECT_NE(fixture.board.grid.GetBlockByIndex(0, 1), nullptr);
    EXPECT_EQ(fixture.board.grid.GetEmptyBlocksCount(), 11);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].Message, "Levels[1].BoardSize: the layout is 5x3 but the board has 4x3 cells");
    EXPECT_EQ(log.Entries()[1].Message,
              "The board layout has 15 cells; the 3 beyond the board's 12 are left out");
}

TEST(StackelBoardInitializerTest, ALevelIndexOutsideTheListStopsTheStart) {
    Board board({4, 3});
    LevelsConfig levels;
    CoreModuleArguments arguments(3, false);
    StackelBoardInitializer initializer(board.size, board.grid, board.factory, board.figures, levels,
                                        arguments);
    // Building the initializer accepts the bad index; the throw comes from Initialize.
    EXPECT_THROW(initializer.Initialize(), std::out_of_range);
}

}  // namespace
}  // namespace landrix
