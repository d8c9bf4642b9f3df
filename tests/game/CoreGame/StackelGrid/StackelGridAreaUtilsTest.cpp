/*
 * Checks two kinds of board helper: a lazy walk that takes blocks off the grid, and fill functions
 * that collect the cells in reach of an origin. The walk is compared with the grid's removal
 * events, so both the order and the moment of a removal show. The fill functions share one
 * signature, and Reach runs whichever it is given on a 5 by 4 board.
 */
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../BoardFixture.h"

namespace landrix {
namespace {

using testing::Board;

TEST(StackelGridAreaUtilsTest, ExtractionRemovesBlocksOnlyAsFarAsItIsIterated) {
    Board board({4, 4});
    board.Fill({{0, 0}, {1, 0}, {2, 0}});
    const auto a = board.grid.GetBlockByIndex(0, 0);
    const auto b = board.grid.GetBlockByIndex(1, 0);
    const auto c = board.grid.GetBlockByIndex(2, 0);
    std::vector<Block*> removed;
    auto subscription = board.grid.BlockRemoved().Subscribe([&](Block& block) { removed.push_back(&block); });

    // The list holds an empty cell, (3, 3), and a repeat of (0, 0), so five cells give three
    // blocks.
    auto extraction =
        StackelGridAreaUtils::ExtractBlocksFromGrid(board.grid, {{0, 0}, {3, 3}, {1, 0}, {0, 0}, {2, 0}});
    EXPECT_TRUE(removed.empty()) << "nothing leaves before iteration";

    auto it = extraction.begin();
    EXPECT_EQ(*it, a);
    EXPECT_EQ(board.grid.GetBlockByIndex(1, 0), b) << "the next block waits for the next step";
    ++it;
    EXPECT_EQ(*it, b);
    ++it;
    EXPECT_EQ(*it, c) << "an empty cell and a cell listed again yield nothing";
    ++it;
    EXPECT_TRUE(it == extraction.end());
    EXPECT_EQ(removed, (std::vector<Block*>{a, b, c}));

    // The same extraction object can be walked again: it goes through its cells afresh, finds only
    // (1, 0) occupied and removes d.
    board.Fill({{1, 0}});
    const auto d = board.grid.GetBlockByIndex(1, 0);
    std::vector<Block*> again;
    for (auto* block : extraction) again.push_back(block);
    EXPECT_EQ(again, std::vector<Block*>{d}) << "a new walk yields only what is on the board now";
    EXPECT_EQ(board.grid.GetEmptyBlocksCount(), 16);
}

std::set<std::pair<int, int>> Reach(void (*fill)(Vec2Int, Vec2Int, int, std::unordered_set<Vec2Int>&),
                                    Vec2Int origin, int range) {
    std::unordered_set<Vec2Int> cells;
    fill({5, 4}, origin, range, cells);
    std::set<std::pair<int, int>> sorted;
    for (const auto cell : cells) sorted.insert({cell.x, cell.y});
    return sorted;
}

TEST(StackelGridAreaUtilsTest, ReachCellsStayInsideTheBoardAndLeaveOutTheOrigin) {
    using Cells = std::set<std::pair<int, int>>;
    // A 5 x 4 board.
    EXPECT_EQ(Reach(StackelGridAreaUtils::FillHighlightIndexesHorizontally, {1, 2}, 2),
              (Cells{{0, 2}, {2, 2}, {3, 2}}));
    EXPECT_EQ(Reach(StackelGridAreaUtils::FillHighlightIndexesHorizontally, {4, 0}, 1), (Cells{{3, 0}}));
    EXPECT_EQ(Reach(StackelGridAreaUtils::FillHighlightIndexesVertically, {2, 0}, 2),
              (Cells{{2, 1}, {2, 2}}));
    // A range past the edge is cut off: row 3 is the last, so only the three rows below it remain.
    EXPECT_EQ(Reach(StackelGridAreaUtils::FillHighlightIndexesVertically, {2, 3}, 5),
              (Cells{{2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(Reach(StackelGridAreaUtils::FillHighlightIndexesDiagonally, {2, 2}, 1),
              (Cells{{1, 1}, {3, 3}, {1, 3}, {3, 1}}));
    // The arm towards (2, 3) fits whole; the other right-hand arm stops after (1, 0) because (2,
    // -1) is off the board.
    EXPECT_EQ(Reach(StackelGridAreaUtils::FillHighlightIndexesDiagonally, {0, 1}, 2),
              (Cells{{1, 2}, {2, 3}, {1, 0}}));
    EXPECT_EQ(Reach(StackelGridAreaUtils::FillHighlightIndexesDiagonally, {2, 2}, 0), Cells{});
}

}  // namespace
}  // namespace landrix
