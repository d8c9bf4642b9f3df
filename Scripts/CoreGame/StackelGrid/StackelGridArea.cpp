/*
 * Keeps the landed blocks in a grid of pointers, with a running count of empty cells, and converts
 * between world positions and cells. Columns grow with x, while rows grow as z falls, so row 0
 * lies at the largest z. Blocks enter through LandBlock, whether added singly or as part of a
 * figure, and leave through RemoveBlockAtIndex; both raise events, and listeners run inside these
 * calls. Landing previews and filled-line checks only read the grid.
 */
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "Scripts/CoreGame/Figures/Figure.h"
#include "engine/app/Log.h"
#include "engine/math/Mathf.h"

namespace landrix {
namespace {

// Where p lies between the extreme cell centres, 0 to 1; 0 when there is one cell.
double Fraction(float p, float min, float max) {
    // Without this, equal extremes would give 0/0 and a NaN index.
    if (min == max) return 0.0;
    return std::clamp((static_cast<double>(p) - min) / (static_cast<double>(max) - min), 0.0, 1.0);
}

}  // namespace

StackelGridArea::StackelGridArea(const StackelGridSizeProvider& gridSizeProvider)
    : _gridSizeProvider(gridSizeProvider),
      _landedBlocks(gridSizeProvider.CellsCount().x, gridSizeProvider.CellsCount().y, nullptr),
      _emptyCount(gridSizeProvider.CellsCount().x * gridSizeProvider.CellsCount().y) {
    const float s = gridSizeProvider.CellSize();
    const Vec2 size = gridSizeProvider.BoardFieldSize();
    const Vec3 center = gridSizeProvider.GridCenter();
    // The extremes are cell centres, half a cell inside the board's edges: 8 cells of size 1
    // around 0 give -3.5 and 3.5.
    _minCellPosition = Vec3(center.x - size.x / 2 + s / 2, 0.0f, center.z - size.y / 2 + s / 2);
    _maxCellPosition = Vec3(center.x + size.x / 2 - s / 2, 0.0f, center.z + size.y / 2 - s / 2);
}

// Positions off the board give the nearest border cell, never an invalid index. With centres from
// -3.5 to 3.5 and 8x8 cells, x = -0.6 and z = 2.4 give 2.9 and 1.1, so cell (3,1).
Vec2Int StackelGridArea::WorldPositionToGridIndexClamped(Vec3 position) const {
    const Vec2Int count = CellsCount();
    const double tx = Fraction(position.x, _minCellPosition.x, _maxCellPosition.x);
    const double tz = Fraction(position.z, _minCellPosition.z, _maxCellPosition.z);
    // Halves go to the even neighbour.
    return {static_cast<int>(std::nearbyint(tx * (count.x - 1))),
            static_cast<int>(std::nearbyint((1.0 - tz) * (count.y - 1)))};
}

// The inverse for cell centres: on that same board, cell (3,1) gives x = -0.5 and z = 2.5.
Vec3 StackelGridArea::GridIndexToWorldPosition(Vec2Int cell, float height) const {
    const float s = _gridSizeProvider.CellSize();
    return {_minCellPosition.x + s * static_cast<float>(cell.x), height,
            _maxCellPosition.z - s * static_cast<float>(cell.y)};
}

bool StackelGridArea::RefuseOccupied(Vec2Int cell) const {
    if (_landedBlocks(cell.x, cell.y) == nullptr) return false;
    Log::Error(fmt::format("StackelGridArea: cell ({0}, {1}) is occupied; nothing lands there", cell.x, cell.y));
    return true;
}

bool StackelGridArea::AddBlock(Vec2Int cell, Block& block) {
    // Checked before the move, so a refused block keeps its position.
    if (RefuseOccupied(cell)) return false;
    block.SetPosition(GridIndexToWorldPosition(cell, 0.0f));
    return LandBlock(block, cell);
}

bool StackelGridArea::LandBlock(Block& block, Vec2Int cell) {
    if (RefuseOccupied(cell)) return false;
    // Count and cell change before the event, so listeners already find the block in the grid.
    --_emptyCount;
    _landedBlocks(cell.x, cell.y) = &block;
    _blockLanded.Invoke(BlockLandedInfo{&block, cell.x, cell.y});
    return true;
}

// Works in two passes: every cell is checked before any block lands, so a refused figure leaves
// the grid as it was and raises no event.
bool StackelGridArea::AddFigureToLandedBlocks(Figure& figure) {
    std::vector<Vec2Int> cells;
    for (const auto* block : figure.Blocks()) {
        const Vec2Int cell = WorldPositionToGridIndexClamped(block->Position());
        if (RefuseOccupied(cell)) return false;
        // Clamping can bring two blocks to one cell, for example when one of them stands past the
        // edge; the grid check above cannot notice this because neither has landed yet.
        if (std::find(cells.begin(), cells.end(), cell) != cells.end()) {
            Log::Error(fmt::format("StackelGridArea: two blocks of one figure stand over cell ({0}, {1}); "
                                   "nothing lands",
                                   cell.x, cell.y));
            return false;
        }
        cells.push_back(cell);
    }
    // The reversed limits make the first cell set both the minimum and the maximum.
    FigureLandResult result{&figure, INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vec2Int cell = cells[i];
        LandBlock(*figure.Blocks()[i], cell);
        result.MinColIndexAffected = std::min(result.MinColIndexAffected, cell.x);
        result.MaxColIndexAffected = std::max(result.MaxColIndexAffected, cell.x);
        result.MinRowIndexAffected = std::min(result.MinRowIndexAffected, cell.y);
        result.MaxRowIndexAffected = std::max(result.MaxRowIndexAffected, cell.y);
    }
    // Raised once all blocks are in the grid; during the single block events above, later blocks
    // of the figure are still absent.
    _figureLanded.Invoke(result);
    return true;
}

void StackelGridArea::RemoveBlockAtIndex(Vec2Int cell) {
    auto* block = _landedBlocks(cell.x, cell.y);
    if (block == nullptr) return;
    // Unlike on landing, listeners run before the change: the block is still in its cell and the
    // cell is not yet counted as empty.
    _blockRemoved.Invoke(*block);
    _landedBlocks(cell.x, cell.y) = nullptr;
    ++_emptyCount;
}

LandPositionData StackelGridArea::GetLandPosition(const Figure& figure,
                                                  const Bounds& localFigureBounds) const {
    const float s = _gridSizeProvider.CellSize();
    const Vec3 p = figure.Position();
    const Vec3 c = localFigureBounds.center;
    const Vec3 e = localFigureBounds.extents;
    // The push that brings the box inside the rectangle of cell centres.
    const float dx = std::min(0.0f, _maxCellPosition.x - (p.x + c.x + e.x)) +
                     std::max(0.0f, _minCellPosition.x - (p.x + c.x - e.x));
    const float dz = std::min(0.0f, _maxCellPosition.z - (p.z + c.z + e.z)) +
                     std::max(0.0f, _minCellPosition.z - (p.z + c.z - e.z));
    // Compares squared lengths to avoid a root. With cell size 1, a push of 0.6 on both axes gives
    // 0.72 and still lands; 0.8 on both gives 1.28 and yields no position.
    if (dx * dx + dz * dz >= s * s || figure.Blocks().empty()) return {};

    const auto& blocks = figure.Blocks();
    const Vec3 first = blocks[0]->Position();
    // Only the first block is snapped to a cell; the same shift then moves the figure and its
    // other blocks, which keeps its shape.
    const Vec3 target =
        GridIndexToWorldPosition(WorldPositionToGridIndexClamped(first + Vec3(dx, 0.0f, dz)), 0.0f);
    const Vec3 shift(target.x - first.x, 0.0f, target.z - first.z);
    Vec3 landing = p + shift;
    landing.y = 0.0f;

    bool free = true;
    for (std::size_t i = 0; i < blocks.size() && free; ++i) {
        const Vec3 position = i == 0 ? target : blocks[i]->Position() + shift;
        // One occupied cell ends the loop, but the position is still returned, with the flag
        // false.
        free = GetBlockByIndex(WorldPositionToGridIndexClamped(position)) == nullptr;
    }
    return {landing, free};
}

bool StackelGridArea::IsRowFilled(int row) const {
    for (int x = 0; x < CellsCount().x; ++x) {
        if (GetBlockByIndex(x, row) == nullptr) return false;
    }
    return true;
}

bool StackelGridArea::IsColumnFilled(int column) const {
    for (int y = 0; y < CellsCount().y; ++y) {
        if (GetBlockByIndex(column, y) == nullptr) return false;
    }
    return true;
}

EmptyCellsQuery StackelGridArea::GetEmptyBlocksInRange(int minX, int maxX, int minY, int maxY) const {
    return {*this, minX, maxX, minY, maxY, detail::IsEmptyCell{}};
}

EmptyCellsQuery StackelGridArea::GetEmptyBlocks() const {
    // The limits are inclusive, hence the count minus one: 0 to 7 for 8 columns.
    return GetEmptyBlocksInRange(0, CellsCount().x - 1, 0, CellsCount().y - 1);
}

BlocksOfReliefQuery StackelGridArea::GetBlocksByReliefType(ReliefType reliefType) const {
    return {*this, 0, CellsCount().x - 1, 0, CellsCount().y - 1, detail::HoldsRelief{reliefType}};
}

}  // namespace landrix
