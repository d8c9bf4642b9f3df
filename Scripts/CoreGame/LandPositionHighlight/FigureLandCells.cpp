/*
 * Works out where a figure's blocks, and the grid cells under them, would be if the figure were
 * moved.
 */
#include "Scripts/CoreGame/LandPositionHighlight/FigureLandCells.h"

#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"

namespace landrix {

Vec3 BlockPositionAtLandPosition(const Figure& figure, const Block& block, Vec3 landPosition) {
    // The block keeps its offset from the figure: figure (2, 1, 0), block (3, 1, 0) and landing
    // (5, 0, 0) give (6, 0, 0).
    return landPosition - figure.Position() + block.Position();
}

std::vector<Vec2Int> FigureCellsAtLandPosition(const StackelGridArea& grid, const Figure& figure, Vec3 landPosition) {
    std::vector<Vec2Int> cells;
    for (const auto* block : figure.Blocks()) {
        cells.push_back(grid.WorldPositionToGridIndexClamped(BlockPositionAtLandPosition(figure, *block, landPosition)));
    }
    return cells;
}

}  // namespace landrix
