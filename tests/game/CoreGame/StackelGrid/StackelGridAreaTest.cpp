/*
 * Checks the grid that holds the landed blocks: the mapping between world positions and cells,
 * landing and removal with their events, the queries over cells, and the snap test for a dragged
 * figure. A figure's way onto the board runs through GetLandPosition, which proposes a place, then
 * SetPosition by the caller, then AddFigureToLandedBlocks, which takes the cells from where the
 * blocks stand. Blocks and events share one state, so several tests look into the grid from inside
 * an event handler. Refused landings must leave that state as it was.
 */
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../BoardFixture.h"
#include "Scripts/CoreGame/Blocks/BuildingBlock.h"
#include "engine/app/Log.h"

namespace landrix {
namespace {

using testing::Board;

// Runs the query from its start on each call, so the same query can be collected again after the
// board has changed.
std::vector<Vec2Int> Collect(const EmptyCellsQuery& query) {
    std::vector<Vec2Int> cells;
    for (const auto cell : query) cells.push_back(cell);
    return cells;
}

TEST(StackelGridAreaTest, RowZeroIsTheFarEdgeAndColumnsGrowWithWorldX) {
    // 4 x 3 cells around (10, 5, 20): cell centres x 8.5 ... 11.5, z 21 (far) ... 19 (near).
    Board board({4, 3}, Vec3(10.0f, 5.0f, 20.0f));
    auto& grid = board.grid;
    // The board stands at height 5, but the cell range is given at y = 0.
    EXPECT_EQ(grid.MinCellPosition(), Vec3(8.5f, 0.0f, 19.0f));
    EXPECT_EQ(grid.MaxCellPosition(), Vec3(11.5f, 0.0f, 21.0f));

    struct Case {
        Vec2Int cell;
        Vec3 centre;
    };
    const Case cases[] = {
        {{0, 0}, {8.5f, 0.25f, 21.0f}},  // far left corner
        {{3, 0}, {11.5f, 0.25f, 21.0f}},
        {{0, 2}, {8.5f, 0.25f, 19.0f}},  // near left corner
        {{2, 1}, {10.5f, 0.25f, 20.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.cell.x << "," << c.cell.y);
        // The height passed in becomes the y of the result as it is; the board's own 5 is not
        // added.
        EXPECT_EQ(grid.GridIndexToWorldPosition(c.cell, 0.25f), c.centre);
        EXPECT_EQ(grid.WorldPositionToGridIndexClamped(c.centre), c.cell);
    }
}

TEST(StackelGridAreaTest, WorldPositionsRoundHalvesToEvenAndClampIntoTheBoard) {
    // 5 x 5 around the origin: centres -2 ... 2 on both axes.
    Board board({5, 5});
    struct Case {
        Vec3 position;
        Vec2Int cell;
    };
    // Adding 2 to x gives the column before rounding: -1.5 becomes 0.5 and goes to 0, -0.5 becomes
    // 1.5 and goes to 2, 0.5 becomes 2.5 and also goes to 2. Halves thus skip columns 1 and 3, and
    // std::lround, which rounds them away from zero, would give other cells.
    const Case cases[] = {
        {{-1.5f, 0, 2.0f}, {0, 0}},   // half-way between columns 0 and 1
        {{-0.5f, 0, 2.0f}, {2, 0}},   // between 1 and 2
        {{0.5f, 0, 2.0f}, {2, 0}},    // between 2 and 3
        {{1.5f, 0, 2.0f}, {4, 0}},    // between 3 and 4
        {{-2.0f, 0, 1.5f}, {0, 0}},   // between rows 0 and 1
        {{-2.0f, 0, -1.5f}, {0, 4}},  // between rows 3 and 4
        {{-100.0f, 7, 100.0f}, {0, 0}}, {{100.0f, -7, -100.0f}, {4, 4}},
        {{0.3f, 9, -0.4f}, {2, 2}},  // height does not count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.position.x << "," << c.position.z);
        EXPECT_EQ(board.grid.WorldPositionToGridIndexClamped(c.position), c.cell);
    }
}

TEST(StackelGridAreaTest, ABoardOfOneColumnOrOneRowMapsEveryPositionOntoIt) {
    Board column({1, 4});
    Board row({4, 1});
    // On the short axis the first and last centre are the same point, so a mapping that divided by
    // their distance would divide by zero.
    for (const float p : {-50.0f, -1.0f, 0.0f, 0.49f, 3.0f}) {
        EXPECT_EQ(column.grid.WorldPositionToGridIndexClamped(Vec3(p, 0, 0)).x, 0);
        EXPECT_EQ(row.grid.WorldPositionToGridIndexClamped(Vec3(0, 0, p)).y, 0);
    }
    EXPECT_EQ(column.grid.WorldPositionToGridIndexClamped(Vec3(0, 0, 1.5f)), Vec2Int(0, 0));
    EXPECT_EQ(row.grid.WorldPositionToGridIndexClamped(Vec3(1.5f, 0, 0)), Vec2Int(3, 0));
}

TEST(StackelGridAreaTest, AddBlockMovesTheBlockToTheCellCentreAtGroundLevelAndRaisesBlockLanded) {
    Board board({4, 4});
    auto& figure = board.Make(FigureType::SingleBlock, ReliefType::Forest);
    figure.SetPosition(Vec3(7.0f, 3.0f, -9.0f));
    auto& block = *figure.Blocks()[0];
    std::vector<BlockLandedInfo> landed;
    auto subscription = board.grid.BlockLanded().Subscribe([&](const BlockLandedInfo& info) {
        // The block is already in its cell when the event is raised, so a listener may look it up.
        EXPECT_EQ(board.grid.GetBlockByIndex(info.XCoord, info.YCoord), info.Block);
        landed.push_back(info);
    });

    board.grid.AddBlock({1, 3}, block);

    // On a 4 x 4 board column 1 is at x = -1.5 + 1 and row 3 at z = 1.5 - 3; the height of 3 is
    // dropped.
    EXPECT_EQ(block.Position(), Vec3(-0.5f, 0.0f, -1.5f));
    ASSERT_EQ(landed.size(), 1u);
    EXPECT_EQ(landed[0].Block, &block);
    EXPECT_EQ(landed[0].XCoord, 1);
    EXPECT_EQ(landed[0].YCoord, 3);
    EXPECT_EQ(board.grid.GetEmptyBlocksCount(), 15);
}

TEST(StackelGridAreaTest, ALandedFigureRaisesOneBlockLandedPerBlockThenOneFigureLandedWithItsSpan) {
    Board board({8, 8});
    // An L standing at columns 2-3, rows 4-6.
    auto& figure = board.Make(FigureType::ShapeL);
    // The position is the middle of the box: columns 2 and 3 are at x = -1.5 and -0.5, rows 4 to 6
    // at z = -0.5 to -2.5.
    figure.SetPosition(Vec3(-1.0f, 0.0f, -1.5f));
    std::vector<std::string> events;
    FigureLandResult result;
    auto blocks = board.grid.BlockLanded().Subscribe([&](const BlockLandedInfo& info) {
        events.push_back("block " + std::to_string(info.XCoord) + "," + std::to_string(info.YCoord));
    });
    auto figures = board.grid.FigureLanded().Subscribe([&](const FigureLandResult& landed) {
        events.push_back("figure");
        result = landed;
    });

    board.grid.AddFigureToLandedBlocks(figure);

    // The figure event comes last, so its listeners find all four blocks in the grid.
    EXPECT_EQ(events,
              (std::vector<std::string>{"block 2,4", "block 2,5", "block 2,6", "block 3,6", "figure"}));
    EXPECT_EQ(result.Figure, &figure);
    // Both ends of the span are inclusive.
    EXPECT_EQ(result.MinColIndexAffected, 2);
    EXPECT_EQ(result.MaxColIndexAffected, 3);
    EXPECT_EQ(result.MinRowIndexAffected, 4);
    EXPECT_EQ(result.MaxRowIndexAffected, 6);
    EXPECT_EQ(figure.Position(), Vec3(-1.0f, 0.0f, -1.5f))
        << "landing refers to the blocks, it does not move them";
}

TEST(StackelGridAreaTest, BlockRemovedIsRaisedWhileTheBlockIsStillInItsCell) {
    Board board({3, 3});
    board.Fill({{1, 2}});
    auto* block = board.grid.GetBlockByIndex(1, 2);
    std::vector<Block*> removed;
    auto subscription = board.grid.BlockRemoved().Subscribe([&](Block& b) {
        // Removal raises the event before it clears the cell, the reverse of a landing. Cleared
        // first, the cell would give null here.
        EXPECT_EQ(board.grid.GetBlockByIndex(1, 2), &b);
        removed.push_back(&b);
    });

    board.grid.RemoveBlockAtIndex({1, 2});
    board.grid.RemoveBlockAtIndex({1, 2});

    EXPECT_EQ(removed, std::vector<Block*>{block}) << "an empty cell raises nothing";
    EXPECT_EQ(board.grid.GetBlockByIndex(1, 2), nullptr);
    EXPECT_EQ(board.grid.GetEmptyBlocksCount(), 9);
    EXPECT_FALSE(block->IsDestroyed()) << "removal leaves the block to its caller";
}

TEST(StackelGridAreaTest, TheEmptyCountFollowsLandingsAndRemovals) {
    Board board({3, 3});
    board.Fill({{0, 0}, {2, 2}});
    EXPECT_EQ(board.grid.GetEmptyBlocksCount(), 7);
    board.grid.RemoveBlockAtIndex({2, 2});
    EXPECT_EQ(board.grid.GetEmptyBlocksCount(), 8);
    // The count and the walk over the empty cells are two ways to the same number and have to
    // agree.
    EXPECT_EQ(Collect(board.grid.GetEmptyBlocks()).size(), 8u);
}

TEST(StackelGridAreaTest, ALandingOverAnOccupiedCellIsRefusedWithItsCellNamedAndChangesNothing) {
    Board board({4, 4});
    board.Fill({{1, 1}});
    Block* const resident = board.grid.GetBlockByIndex(1, 1);
    std::vector<std::string> errors;
    // Other log entries are left out, so that the count below is one error per refused landing.
    auto log = Log::Listen([&](const LogEntry& entry) {
        if (entry.Type == LogType::Error) errors.push_back(entry.Message);
    });
    int landedEvents = 0;
    auto blocks = board.grid.BlockLanded().Subscribe([&](const BlockLandedInfo&) { ++landedEvents; });
    auto figures = board.grid.FigureLanded().Subscribe([&](const FigureLandResult&) { ++landedEvents; });

    struct Case {
        const char* name;
        std::function<bool()> land;
        const char* cell;
    };
    auto& single = board.Make(FigureType::SingleBlock, ReliefType::Forest);
    // An O over columns 0-1, rows 0-1: its last block stands on the resident.
    auto& square = board.Make(FigureType::ShapeO);
    // Cell (0, 0) is at (-1.5, 1.5), so the square's middle goes to (-1, 1). Three of its cells
    // are free, and a landing that checked and placed block by block would leave blocks in them
    // before it met the resident.
    square.SetPosition(board.grid.GridIndexToWorldPosition({0, 0}, 0.0f) + Vec3(0.5f, 0.0f, -0.5f));
    // Two blocks of one figure over one free cell.
    FigureTemplate doubled;
    doubled.FigureType = FigureType::ShapeI;
    // Cell (3, 3) is free for either block taken alone, so the refusal needs the figure's blocks
    // to be compared with each other as well as with the grid.
    doubled.Blocks = {board.grid.GridIndexToWorldPosition({3, 3}, 0.0f),
                      board.grid.GridIndexToWorldPosition({3, 3}, 0.0f)};
    auto& twice = board.factory.Create(doubled, ReliefType::Plain, false, false);
    // The landings are wrapped in lambdas so that each runs inside the loop, after the errors are
    // cleared. They share one board, so anything a refused landing left behind would also show in
    // the cases after it.
    const Case cases[] = {
        {"AddBlock", [&] { return board.grid.AddBlock({1, 1}, *single.Blocks()[0]); }, "(1, 1)"},
        {"LandBlock", [&] { return board.grid.LandBlock(*single.Blocks()[0], {1, 1}); }, "(1, 1)"},
        {"a figure partly over it", [&] { return board.grid.AddFigureToLandedBlocks(square); }, "(1, 1)"},
        {"a figure over one cell twice", [&] { return board.grid.AddFigureToLandedBlocks(twice); }, "(3, 3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        EXPECT_FALSE(c.land());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.cell), std::string::npos) << errors[0];
        EXPECT_EQ(board.Occupied(), (std::set<std::pair<int, int>>{{1, 1}})) << "no block of it landed";
        EXPECT_EQ(board.grid.GetBlockByIndex(1, 1), resident);
        EXPECT_EQ(board.grid.GetEmptyBlocksCount(), 15);
        // The counter is not reset between cases: no event may come from any of them.
        EXPECT_EQ(landedEvents, 0);
    }
    EXPECT_NE(single.Blocks()[0]->Position(), board.grid.GridIndexToWorldPosition({1, 1}, 0.0f))
        << "a refused block is not moved";
}

TEST(StackelGridAreaTest, EmptyCellQueriesWalkColumnsOuterAndRowsInnerOnTheGridAsItIsWhenIterated) {
    Board board({3, 2});
    // The query is made while the board is empty and used again after the fill, which shows that
    // it keeps no list of cells.
    const auto all = board.grid.GetEmptyBlocks();
    EXPECT_EQ(Collect(all), (std::vector<Vec2Int>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}))
        << "every cell of an empty board, the last row included";

    board.Fill({{0, 1}, {2, 0}});
    EXPECT_EQ(Collect(all), (std::vector<Vec2Int>{{0, 0}, {1, 0}, {1, 1}, {2, 1}}))
        << "iterating again sees the change";
    // The arguments are first and last column, then first and last row, all inclusive: columns 1
    // to 2 in row 1.
    EXPECT_EQ(Collect(board.grid.GetEmptyBlocksInRange(1, 2, 1, 1)), (std::vector<Vec2Int>{{1, 1}, {2, 1}}));
    // A range whose first column is greater than its last is empty, not an error.
    EXPECT_EQ(Collect(board.grid.GetEmptyBlocksInRange(2, 1, 0, 1)), std::vector<Vec2Int>{});
}

TEST(StackelGridAreaTest, BlocksOfAReliefAreFoundColumnByColumn) {
    Board board({3, 3});
    board.Fill({{2, 0}, {0, 2}, {0, 1}}, ReliefType::Forest);
    board.Fill({{1, 1}}, ReliefType::Plain);
    std::vector<Vec3> forests;
    for (auto* block : board.grid.GetBlocksByReliefType(ReliefType::Forest))
        forests.push_back(block->Position());
    // The order follows the cells, not the landings: (0, 1), (0, 2), then (2, 0), although (2, 0)
    // was filled first.
    EXPECT_EQ(forests, (std::vector<Vec3>{{-1, 0, 0}, {-1, 0, -1}, {1, 0, 1}}));
    EXPECT_TRUE(board.grid.GetBlocksByReliefType(ReliefType::River).empty());
}

TEST(StackelGridAreaTest, FilledLinesCountBuildingCells) {
    Board board({3, 2});
    board.Fill({{0, 1}, {2, 1}, {0, 0}});
    // Row 1 still lacks its middle cell, which the windmill then takes.
    EXPECT_FALSE(board.grid.IsRowFilled(1));
    board.Fill({{1, 1}}, ReliefType::BuildingWindmill);
    EXPECT_TRUE(dynamic_cast<BuildingBlock*>(board.grid.GetBlockByIndex(1, 1)) != nullptr);
    EXPECT_TRUE(board.grid.IsRowFilled(1));
    EXPECT_FALSE(board.grid.IsRowFilled(0));
    EXPECT_TRUE(board.grid.IsColumnFilled(0));
    EXPECT_FALSE(board.grid.IsColumnFilled(1));
}

// A square figure (blocks at +-0.5 around its position) on an 8 x 8 board around the origin, whose
// cell centres run from -3.5 to 3.5.
TEST(StackelGridAreaTest, TheSnapTestPullsAFigureBackOnlyWhenItIsLessThanACellOff) {
    struct Case {
        const char* name;
        Vec3 position;
        std::optional<Vec3> landing;
    };
    // The square's outer blocks are 0.5 from its position and the last centre is 3.5. At x = 3.6
    // the right blocks are at 4.1, so 0.6 off, and are pulled back to 3.5. At x = 4.0 they are
    // exactly 1 off, which is already too far. At 3.8 on both axes each offset is only 0.8, but
    // the straight-line distance is about 1.13, and no place is found.
    const Case cases[] = {
        {"inside, snapped to the nearest cells", {0.1f, 0.7f, 0.2f}, Vec3(0, 0, 0)},
        {"inside at a corner", {-3.2f, 0, 3.1f}, Vec3(-3, 0, 3)},
        {"0.6 off the right edge", {3.6f, 0, 0}, Vec3(3, 0, 0)},
        {"0.9 off the far edge", {0, 0, 3.9f}, Vec3(0, 0, 3)},
        {"a full cell off the right edge", {4.0f, 0, 0}, std::nullopt},
        {"0.8 off two edges at once", {3.8f, 0, 3.8f}, std::nullopt},
        {"far away", {20, 0, -20}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Board board({8, 8});
        auto& figure = board.Make(FigureType::ShapeO);
        figure.SetPosition(c.position);
        const auto data = board.grid.GetLandPosition(figure, testing::LocalBoundsOf(figure));
        // This has to stop the test on a mismatch, because the position is dereferenced below.
        ASSERT_EQ(data.Position.has_value(), c.landing.has_value());
        EXPECT_EQ(data.HasEnoughSpaceForLanding, c.landing.has_value());
        if (c.landing) {
            EXPECT_EQ(*data.Position, *c.landing);
        }
    }
}

// Every shape in every quarter turn: where it snaps, which cells it then takes, that a second one
// cannot take them, and that beyond the board it finds no place.
TEST(StackelGridAreaTest, EveryShapeInEveryTurnLandsOnTheCellsUnderItOrReportsThemTaken) {
    for (const auto type : testing::AllShapes()) {
        for (const float yaw : testing::QuarterTurns()) {
            SCOPED_TRACE(::testing::Message() << ToString(type) << " turned " << yaw);
            Board board({8, 8});
            auto& figure = board.Make(type, ReliefType::Forest, yaw);
            // With block offsets of whole or half cells, 0.3 and -0.2 put no centre half-way
            // between two cells, so the expected cells do not depend on how ties are rounded.
            figure.SetPosition(Vec3(0.3f, 1.0f, -0.2f));

            // Expected cells: each block's own world centre, offset like block 0 is by the snap.
            const Vec3 first = figure.Blocks()[0]->Position();
            // The first column's centre is at x = -3.5 and the first row's at z = 3.5. A block at
            // x = 0.8 gives 0.8 + 3.5 = 4.3, so column 4.
            const Vec2Int firstCell(static_cast<int>(std::lround(first.x + 3.5f)),
                                    static_cast<int>(std::lround(3.5f - first.z)));
            std::set<std::pair<int, int>> expected;
            for (const auto* block : figure.Blocks()) {
                const Vec3 d = block->Position() - first;
                expected.insert({firstCell.x + static_cast<int>(std::lround(d.x)),
                                 firstCell.y - static_cast<int>(std::lround(d.z))});
            }
            // A set drops duplicates, so a smaller size would mean that two blocks were expected
            // on one cell.
            ASSERT_EQ(expected.size(), figure.Blocks().size());

            const auto bounds = testing::LocalBoundsOf(figure);
            const auto data = board.grid.GetLandPosition(figure, bounds);
            ASSERT_TRUE(data.Position.has_value());
            EXPECT_TRUE(data.HasEnoughSpaceForLanding);
            EXPECT_EQ(data.Position->y, 0.0f);
            // GetLandPosition only reports the place. The figure has to be moved there first,
            // since the landing reads the cells from its blocks and does not move it.
            figure.SetPosition(*data.Position);
            board.grid.AddFigureToLandedBlocks(figure);
            EXPECT_EQ(board.Occupied(), expected);

            auto& second = board.Make(type, ReliefType::Plain, yaw);
            second.SetPosition(Vec3(0.3f, 0.0f, -0.2f));
            // The bounds are local to the figure, so those of the first serve a second one of the
            // same shape and turn.
            const auto taken = board.grid.GetLandPosition(second, bounds);
            EXPECT_TRUE(taken.Position.has_value());
            // Taken cells still give a position, with the flag false; beyond the board there is no
            // position at all. A caller has to look at both before it lands a figure.
            EXPECT_FALSE(taken.HasEnoughSpaceForLanding) << "occupied cells";

            // The box's right side a cell beyond the last column's centre (3.5).
            second.SetPosition(Vec3(4.51f - bounds.center.x - bounds.extents.x, 0.0f, 0.0f));
            EXPECT_FALSE(board.grid.GetLandPosition(second, bounds).Position.has_value()) << "outside";
            // Taking the box's centre and extent off 4.49 puts its right side at 4.49 for every
            // shape, 0.99 past the last centre; the 4.51 above was 1.01 past it.
            second.SetPosition(Vec3(4.49f - bounds.center.x - bounds.extents.x, 0.0f, 0.0f));
            EXPECT_TRUE(board.grid.GetLandPosition(second, bounds).Position.has_value())
                << "just less than a cell out";
        }
    }
}

}  // namespace
}  // namespace landrix
