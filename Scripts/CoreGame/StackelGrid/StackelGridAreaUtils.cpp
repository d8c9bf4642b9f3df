/*
 * Takes landed blocks off the board and works out which cells a building reaches. The extraction
 * is lazy: building one only stores the cell list, and the removals happen inside the iterator's
 * TakeNext. The reach helpers never read the grid: they work from the board's size alone and add
 * to the caller's set, so calls can be combined and shared cells merge.
 */
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"

#include <algorithm>

namespace landrix {

void BlocksExtraction::Iterator::TakeNext() {
    // Cleared first, because a null block is what compares equal to the end once the list runs
    // out.
    _current = nullptr;
    const auto& cells = _extraction->_blocksIndexes;
    while (_next < cells.size()) {
        // The index moves on before the cell is looked at, so the next call resumes behind it
        // whether or not it held a block.
        const Vec2Int cell = cells[_next++];
        // The pointer is fetched before the removal, since the cell is empty afterwards and could
        // no longer supply the block to yield.
        if (auto* block = _extraction->_gridArea->GetBlockByIndex(cell)) {
            _extraction->_gridArea->RemoveBlockAtIndex(cell);
            _current = block;
            return;
        }
    }
}

namespace StackelGridAreaUtils {

BlocksExtraction ExtractBlocksFromGrid(StackelGridArea& gridArea, std::vector<Vec2Int> blocksIndexes) {
    return {gridArea, std::move(blocksIndexes)};
}

void FillHighlightIndexesHorizontally(Vec2Int cellsCount, Vec2Int originIndex, int range,
                                      std::unordered_set<Vec2Int>& resultIndexes) {
    // Two loops leave the origin out. With 5 columns, origin x = 1 and range 3, this one adds 0
    // and the next adds 2, 3 and 4.
    for (int x = std::max(0, originIndex.x - range); x < originIndex.x; ++x)
        resultIndexes.insert({x, originIndex.y});
    for (int x = originIndex.x + 1; x <= std::min(cellsCount.x - 1, originIndex.x + range); ++x) {
        resultIndexes.insert({x, originIndex.y});
    }
}

void FillHighlightIndexesVertically(Vec2Int cellsCount, Vec2Int originIndex, int range,
                                    std::unordered_set<Vec2Int>& resultIndexes) {
    for (int y = std::max(0, originIndex.y - range); y < originIndex.y; ++y)
        resultIndexes.insert({originIndex.x, y});
    for (int y = originIndex.y + 1; y <= std::min(cellsCount.y - 1, originIndex.y + range); ++y) {
        resultIndexes.insert({originIndex.x, y});
    }
}

void FillHighlightIndexesDiagonally(Vec2Int cellsCount, Vec2Int originIndex, int range,
                                    std::unordered_set<Vec2Int>& resultIndexes) {
    const int minX = std::max(0, originIndex.x - range);
    const int maxX = std::min(cellsCount.x - 1, originIndex.x + range);
    const int minY = std::max(0, originIndex.y - range);
    const int maxY = std::min(cellsCount.y - 1, originIndex.y + range);
    constexpr Vec2Int directions[] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    for (const Vec2Int direction : directions) {
        // Starts one step away, so the origin is not added. Each step moves both coordinates
        // further out, so the first cell outside the clipped square ends that diagonal.
        for (Vec2Int cell = originIndex + direction;
             cell.x >= minX && cell.x <= maxX && cell.y >= minY && cell.y <= maxY; cell += direction) {
            resultIndexes.insert(cell);
        }
    }
}

}  // namespace StackelGridAreaUtils

}  // namespace landrix
