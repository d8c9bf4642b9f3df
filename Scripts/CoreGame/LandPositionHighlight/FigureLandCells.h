#pragma once

#include <vector>

#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Block;
class Figure;
class StackelGridArea;

// Where a block of a figure would be with the figure moved to a land position.
Vec3 BlockPositionAtLandPosition(const Figure& figure, const Block& block, Vec3 landPosition);
// The cell under each block of the figure moved to the land position, clamped into the board, in
// block order.
std::vector<Vec2Int> FigureCellsAtLandPosition(const StackelGridArea& grid, const Figure& figure, Vec3 landPosition);

}  // namespace landrix
