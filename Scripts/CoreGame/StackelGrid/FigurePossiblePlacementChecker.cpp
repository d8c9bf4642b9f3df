/*
 * Searches the board for a place where all blocks of a figure meet empty cells. The figure is
 * first reduced to whole-cell offsets from its top-left corner, then one block of its top row, the
 * anchor, is tried on the empty cells. Since the anchor must itself stand on an empty cell,
 * corners that would put it on an occupied one are never tested. The offsets are kept in members
 * and overwritten by each calculation.
 */
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "Scripts/CoreGame/Figures/Figure.h"

namespace landrix {

FigurePossiblePlacementChecker::FigurePossiblePlacementChecker(
    const StackelGridSizeProvider& gridSizeProvider, const StackelGridArea& gridArea)
    : _gridSizeProvider(gridSizeProvider), _gridArea(gridArea) {
    _figureLocalIndexesFromTopLeftcorner.reserve(4);
}

void FigurePossiblePlacementChecker::CalculateFigureLocalIndexes(const Figure& figure) {
    _figureLocalIndexesFromTopLeftcorner.clear();
    float minX = std::numeric_limits<float>::max();
    float maxZ = std::numeric_limits<float>::lowest();
    for (const auto* block : figure.Blocks()) {
        const Vec3 position = block->Position();
        minX = std::min(minX, position.x);
        maxZ = std::max(maxZ, position.z);
    }
    const Vec3 scale = figure.LocalScale();
    const float cell = _gridSizeProvider.CellSize();
    // The block with the largest z always gets row offset 0, so any figure with a block replaces
    // this start value.
    _figureTopLeftCornerIndexOffsetToClosestTopBlock = INT_MAX;
    for (const auto* block : figure.Blocks()) {
        const Vec3 position = block->Position();
        // Dividing by the scale undoes the tray's shrinking: at scale 0.5 and cell size 1, blocks
        // 0.5 apart are still one column apart.
        const float dx = (position.x - minX) / scale.x;
        const float dz = (position.z - maxZ) / scale.z;
        // Halves go to the even neighbour.
        const Vec2Int offset(static_cast<int>(std::nearbyint(dx / cell)),
                             -static_cast<int>(std::nearbyint(dz / cell)));
        _figureLocalIndexesFromTopLeftcorner.push_back(offset);
        if (offset.y == 0) {
            _figureTopLeftCornerIndexOffsetToClosestTopBlock =
                std::min(_figureTopLeftCornerIndexOffsetToClosestTopBlock, offset.x);
        }
    }
}

bool FigurePossiblePlacementChecker::IsFigurePlacementPossible(const Figure& figure) {
    if (_gridArea.GetEmptyBlocksCount() < static_cast<int>(figure.Blocks().size())) return false;

    CalculateFigureLocalIndexes(figure);
    Vec2Int extent(0, 0);
    for (const Vec2Int offset : _figureLocalIndexesFromTopLeftcorner) extent = Vec2Int::Max(extent, offset);

    const Vec2Int count = _gridSizeProvider.CellsCount();
    const int anchor = _figureTopLeftCornerIndexOffsetToClosestTopBlock;
    // The limits keep the whole figure on the board. On 8x8 with extent (2,1) and anchor 1,
    // candidates span columns 1 to 6 and rows 0 to 6, so corners span columns 0 to 5.
    for (const Vec2Int candidate : _gridArea.GetEmptyBlocksInRange(anchor, anchor + (count.x - 1 - extent.x),
                                                                   0, count.y - 1 - extent.y)) {
        const Vec2Int corner(candidate.x - anchor, candidate.y);
        const bool fits = std::all_of(
            _figureLocalIndexesFromTopLeftcorner.begin(), _figureLocalIndexesFromTopLeftcorner.end(),
            [&](Vec2Int offset) { return _gridArea.GetBlockByIndex(corner + offset) == nullptr; });
        if (fits) return true;
    }
    return false;
}

}  // namespace landrix
