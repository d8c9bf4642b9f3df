/*
 * Checks whether a figure can still be placed somewhere on a board in the turn it has. One test
 * sets the checker against a plain search: ShapeCells reads the figure's cells from its block
 * positions and FitsSomewhere tries them at every translation. The others use boards built by
 * hand, where the deciding cells are known. Figures are made but not landed here, so they take no
 * cells themselves.
 */
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "../BoardFixture.h"
#include "core/Utilities/Random/Random.h"

namespace landrix {
namespace {

using testing::Board;

// The figure's cells relative to its block 0, in (column, row) steps, from its blocks' positions.
std::vector<Vec2Int> ShapeCells(const Figure& figure) {
    const Vec3 first = figure.Blocks()[0]->Position();
    const Vec3 scale = figure.LocalScale();
    std::vector<Vec2Int> cells;
    for (const auto* block : figure.Blocks()) {
        // Block distances shrink with the figure's scale, so dividing by it gives whole steps: at
        // scale 0.5 neighbours stand 0.5 apart and 0.5 / 0.5 = 1. The z step changes sign because
        // rows grow towards smaller z.
        const Vec3 d = block->Position() - first;
        cells.emplace_back(static_cast<int>(std::lround(d.x / scale.x)),
                           -static_cast<int>(std::lround(d.z / scale.z)));
    }
    return cells;
}

// The plain answer: some translation puts every cell inside the board on an empty cell.
bool FitsSomewhere(const Board& board, const std::vector<Vec2Int>& shape) {
    const Vec2Int count = board.size.CellsCount();
    for (int x = -4; x < count.x + 4; ++x) {
        for (int y = -4; y < count.y + 4; ++y) {
            bool fits = true;
            for (const auto offset : shape) {
                const Vec2Int cell(x + offset.x, y + offset.y);
                // The bounds come before the lookup, so the grid is not asked for a cell outside
                // the board.
                fits = fits && cell.x >= 0 && cell.y >= 0 && cell.x < count.x && cell.y < count.y &&
                       board.grid.GetBlockByIndex(cell) == nullptr;
            }
            if (fits) return true;
        }
    }
    return false;
}

TEST(FigurePossiblePlacementCheckerTest, AgreesWithAPlainSearchForEveryShapeAndTurnOnCrowdedBoards) {
    Random random(20240601);
    for (int round = 0; round < 60; ++round) {
        Board board({8, 8});
        // From sparse to packed: 10 % up to about 90 % of the cells taken.
        const int takenPercent = 10 + (round * 80) / 59;
        std::vector<Vec2Int> taken;
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                // Each cell is drawn on its own, so the taken share only comes near takenPercent,
                // which is 10 + 2400 / 59 = 50 in round 30.
                if (random.Next(0, 100) < takenPercent) taken.emplace_back(x, y);
            }
        }
        board.Fill(taken);
        // One checker serves every shape and turn of the round, so cells kept from the figure
        // before would show up as a wrong answer.
        FigurePossiblePlacementChecker checker(board.size, board.grid);
        for (const auto type : testing::AllShapes()) {
            for (const float yaw : testing::QuarterTurns()) {
                auto& figure = board.Make(type, ReliefType::Forest, yaw);
                SCOPED_TRACE(::testing::Message()
                             << "round " << round << ", " << ToString(type) << " turned " << yaw);
                EXPECT_EQ(checker.IsFigurePlacementPossible(figure),
                          FitsSomewhere(board, ShapeCells(figure)));
            }
        }
    }
}

// Every cell whose column and row are both odd holds a block: 16 blocks, 48 of 64 cells empty,
// yet every 2 x 2 window holds a block.
TEST(FigurePossiblePlacementCheckerTest,
     NoSquareFitsABoardWhereEveryTwoByTwoWindowHoldsABlockThoughMostCellsAreEmpty) {
    Board board({8, 8});
    std::vector<Vec2Int> lattice;
    // Of two neighbouring rows one is odd, and so is one of two neighbouring columns. A figure
    // with two adjacent cells in each of two neighbouring rows or columns therefore hits a block
    // wherever it is put.
    for (int x = 1; x < 8; x += 2) {
        for (int y = 1; y < 8; y += 2) lattice.emplace_back(x, y);
    }
    board.Fill(lattice);
    // With 48 empty cells, a refusal below must come from the shape and not from the count.
    ASSERT_EQ(board.grid.GetEmptyBlocksCount(), 48);
    FigurePossiblePlacementChecker checker(board.size, board.grid);

    for (const float yaw : testing::QuarterTurns()) {
        for (const auto type : {FigureType::ShapeO, FigureType::ShapeS, FigureType::ShapeZ}) {
            EXPECT_FALSE(checker.IsFigurePlacementPossible(board.Make(type, ReliefType::Plain, yaw)))
                << ToString(type) << " turned " << yaw;
        }
    }
    // With its top at row 0 the L takes (0, 0), (0, 1), (0, 2) and the foot (1, 2), which is free
    // because row 2 is even.
    EXPECT_TRUE(checker.IsFigurePlacementPossible(board.Make(FigureType::ShapeL)))
        << "down column 0, foot on an even row";
    EXPECT_TRUE(checker.IsFigurePlacementPossible(board.Make(FigureType::ShapeI))) << "column 0 is free";
    EXPECT_TRUE(checker.IsFigurePlacementPossible(board.Make(FigureType::ShapeI, ReliefType::Plain, 90.0f)))
        << "row 0 is free";
    EXPECT_TRUE(checker.IsFigurePlacementPossible(board.Make(FigureType::SingleBlock)));
}

TEST(FigurePossiblePlacementCheckerTest, AStraightFigureFitsTheOnlyFreeRunThatEndsAtTheNearEdge) {
    Board board({3, 6});
    std::vector<Vec2Int> taken;
    for (int x = 0; x < 3; ++x) {
        for (int y = 0; y < 6; ++y) {
            // Free are rows 2 to 5 of column 1. A run of four can start only at row 2 = 6 - 4, so
            // the search has to include the last possible start row.
            if (!(x == 1 && y >= 2)) taken.emplace_back(x, y);
        }
    }
    board.Fill(taken);
    FigurePossiblePlacementChecker checker(board.size, board.grid);
    EXPECT_TRUE(checker.IsFigurePlacementPossible(board.Make(FigureType::ShapeI)));
    EXPECT_FALSE(checker.IsFigurePlacementPossible(board.Make(FigureType::ShapeI, ReliefType::Plain, 90.0f)));
}

TEST(FigurePossiblePlacementCheckerTest, AFigureWhoseTopRowStartsRightOfItsBoxAnchorsOnThatCell) {
    Board board({8, 8});
    // J: its top row is only its right cell (column offset 1).
    auto& figure = board.Make(FigureType::ShapeJ);
    FigurePossiblePlacementChecker checker(board.size, board.grid);
    checker.CalculateFigureLocalIndexes(figure);
    EXPECT_EQ(checker.FigureLocalIndexes(), (std::vector<Vec2Int>{{1, 0}, {1, 1}, {1, 2}, {0, 2}}));
    EXPECT_EQ(checker.AnchorColumnOffset(), 1);

    // The only room is at the left edge: the J's foot in column 0.
    std::vector<Vec2Int> taken;
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            // The J's top cell must go to (1, 5). Anchor offset 1 then puts its box at column 1 -
            // 1 = 0 and the foot at (0, 7); a box started at column 1 would send the upper cells
            // to column 2, which is full.
            const bool hole = (x == 1 && y >= 5) || (x == 0 && y == 7);
            if (!hole) taken.emplace_back(x, y);
        }
    }
    board.Fill(taken);
    EXPECT_TRUE(checker.IsFigurePlacementPossible(figure));
}

TEST(FigurePossiblePlacementCheckerTest, FewerEmptyCellsThanBlocksNeverFit) {
    Board board({2, 2});
    board.Fill({{0, 0}});
    FigurePossiblePlacementChecker checker(board.size, board.grid);
    EXPECT_FALSE(checker.IsFigurePlacementPossible(board.Make(FigureType::ShapeO)));
    EXPECT_TRUE(checker.IsFigurePlacementPossible(board.Make(FigureType::SingleBlock)));
    // The checker was built before this fill, so its answer has to come from the grid as it is at
    // the call.
    board.Fill({{0, 1}, {1, 0}, {1, 1}});
    EXPECT_FALSE(checker.IsFigurePlacementPossible(board.Make(FigureType::SingleBlock)));
}

TEST(FigurePossiblePlacementCheckerTest, AScaledTurnedTrayFigureIsMeasuredInCells) {
    Board board({8, 8});
    auto& figure = board.Make(FigureType::ShapeL, ReliefType::Plain, 90.0f);
    // Half size and beyond the near edge, whose cell centres are at z = -3.5: neither may change
    // the indexes.
    figure.SetLocalScale(Vec3(0.5f, 0.5f, 0.5f));
    figure.SetPosition(Vec3(-1.5f, 0.0f, -6.0f));
    FigurePossiblePlacementChecker checker(board.size, board.grid);
    checker.CalculateFigureLocalIndexes(figure);
    // L turned a quarter: a row of three with the foot below its left end.
    EXPECT_EQ(checker.FigureLocalIndexes(), (std::vector<Vec2Int>{{2, 0}, {1, 0}, {0, 0}, {0, 1}}));
    // Block 0 is at column 2, yet the anchor is the leftmost cell of the top row.
    EXPECT_EQ(checker.AnchorColumnOffset(), 0);
}

}  // namespace
}  // namespace landrix
