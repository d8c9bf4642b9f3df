#pragma once

#include <vector>

#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "engine/math/Vec2Int.h"

namespace landrix {

class Figure;

// Answers whether a figure, in its current rotation, fits anywhere on the board as it is now. The
// answer always comes from an exact search over the empty cells: no count of empty cells is taken
// to mean that a figure fits.
class FigurePossiblePlacementChecker {
public:
    // Both must outlive the checker.
    FigurePossiblePlacementChecker(const StackelGridSizeProvider& gridSizeProvider,
                                   const StackelGridArea& gridArea);

    // The figure must have at least one block. Tray figures shown scaled are measured in cells all
    // the same.
    bool IsFigurePlacementPossible(const Figure& figure);

    // The offsets of the figure's blocks from the top-left corner of its cell box (columns to the
    // right, rows toward the near edge), and the smallest column offset in its top row.
    void CalculateFigureLocalIndexes(const Figure& figure);
    const std::vector<Vec2Int>& FigureLocalIndexes() const { return _figureLocalIndexesFromTopLeftcorner; }
    int AnchorColumnOffset() const { return _figureTopLeftCornerIndexOffsetToClosestTopBlock; }

private:
    const StackelGridSizeProvider& _gridSizeProvider;
    const StackelGridArea& _gridArea;
    std::vector<Vec2Int> _figureLocalIndexesFromTopLeftcorner;
    int _figureTopLeftCornerIndexOffsetToClosestTopBlock = 0;
};

}  // namespace landrix
