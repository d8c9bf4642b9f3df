#pragma once

// The one grid model of a level.
//
// Sections: cell-content queries (lazy) · StackelGridArea.

#include <algorithm>
#include <iterator>
#include <ranges>
#include <type_traits>

#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/StackelGrid/BlockLandedInfo.h"
#include "Scripts/CoreGame/StackelGrid/FigureLandResult.h"
#include "Scripts/CoreGame/StackelGrid/LandPositionData.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "core/Utilities/Collections/RegularGrid.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Event.h"

namespace landrix {

class Figure;
class StackelGridArea;

namespace detail {

struct IsEmptyCell {
    bool operator()(const Block* block) const { return block == nullptr; }
};

struct HoldsRelief {
    ReliefType relief;
    bool operator()(const Block* block) const { return block != nullptr && block->ReliefType() == relief; }
};

// A lazy walk over a rectangle of cells, x outer and y inner, both ascending, yielding the cells
// (or their blocks, YieldBlocks) whose content passes Match. It reads the grid while it is iterated,
// so iterating again starts over on the grid as it is then. The grid must outlive the walk.
template <class Match, bool YieldBlocks>
class GridQuery : public std::ranges::view_interface<GridQuery<Match, YieldBlocks>> {
public:
    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using value_type = std::conditional_t<YieldBlocks, Block*, Vec2Int>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;

        value_type operator*() const {
            if constexpr (YieldBlocks) {
                return _query->Content(_x, _y);
            } else {
                return Vec2Int(_x, _y);
            }
        }
        Iterator& operator++() {
            ++_y;
            Settle();
            return *this;
        }
        Iterator operator++(int) {
            auto before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) {
            return iterator._query == nullptr;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a._query == b._query && (a._query == nullptr || (a._x == b._x && a._y == b._y));
        }

    private:
        friend class GridQuery;
        explicit Iterator(const GridQuery* query) : _query(query), _x(query->_minX), _y(query->_minY) {
            Settle();
        }

        // Moves on to the next cell that matches; the walk ends past the last column.
        void Settle() {
            while (_query) {
                if (_y > _query->_maxY) {
                    _y = _query->_minY;
                    ++_x;
                }
                if (_x > _query->_maxX || _query->_minY > _query->_maxY) {
                    _query = nullptr;
                } else if (_query->_match(_query->Content(_x, _y))) {
                    return;
                } else {
                    ++_y;
                }
            }
        }

        const GridQuery* _query = nullptr;
        int _x = 0;
        int _y = 0;
    };

    // The bounds are inclusive and clipped to the board.
    GridQuery(const StackelGridArea& grid, int minX, int maxX, int minY, int maxY, Match match);

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Block* Content(int x, int y) const;

    const StackelGridArea* _grid;
    int _minX;
    int _maxX;
    int _minY;
    int _maxY;
    Match _match;
};

}  // namespace detail

// The empty cells of a rectangle, as (x, y).
using EmptyCellsQuery = detail::GridQuery<detail::IsEmptyCell, false>;
// The blocks of one relief, as non-null pointers.
using BlocksOfReliefQuery = detail::GridQuery<detail::HoldsRelief, true>;

// The board: W x H cells, each empty or holding one landed block (land or a building cell alike).
// Cell (x, y): x is the column, 0 to W - 1, growing with world x; y is the row, 0 to H - 1, where row
// 0 is the far edge (largest world z) and row H - 1 the near edge. The grid refers to blocks, it
// never owns them; their figures do. Main thread only; events are raised synchronously, in
// subscription order, inside the operation that raises them.
class StackelGridArea {
public:
    // All cells empty. The size provider must outlive the grid.
    explicit StackelGridArea(const StackelGridSizeProvider& gridSizeProvider);
    StackelGridArea(const StackelGridArea&) = delete;
    StackelGridArea& operator=(const StackelGridArea&) = delete;

    // The world centres of cells (0, H - 1) and (W - 1, 0), at height 0.
    Vec3 MinCellPosition() const { return _minCellPosition; }
    Vec3 MaxCellPosition() const { return _maxCellPosition; }
    Vec2Int CellsCount() const { return _gridSizeProvider.CellsCount(); }

    // After every block of a figure has landed.
    const Event<const FigureLandResult&>& FigureLanded() const { return _figureLanded; }
    // After a block has been stored in a cell.
    const Event<const BlockLandedInfo&>& BlockLanded() const { return _blockLanded; }
    // Just before a cell is emptied; the block is still in the grid while handlers run.
    const Event<Block&>& BlockRemoved() const { return _blockRemoved; }

    // The nearest cell, clamped into the board; only x and z count.
    Vec2Int WorldPositionToGridIndexClamped(Vec3 position) const;
    // The centre of a cell at that height; no range check.
    Vec3 GridIndexToWorldPosition(Vec2Int cell, float height) const;

    // The block in a cell, null when empty. The cell must lie inside the board
    // (std::out_of_range otherwise), as for every operation below that takes a cell.
    Block* GetBlockByIndex(int x, int y) const { return _landedBlocks(x, y); }
    Block* GetBlockByIndex(Vec2Int cell) const { return _landedBlocks(cell.x, cell.y); }

    // A cell holds one block: landing on an occupied cell is refused with a logged error naming the
    // cell, and then nothing changes (no block moves, no event). Each returns whether it landed.

    // Moves the block to the cell's centre at height 0, then lands it there.
    bool AddBlock(Vec2Int cell, Block& block);
    // Stores the block in the empty cell, then raises BlockLanded.
    bool LandBlock(Block& block, Vec2Int cell);
    // Lands every block of the figure in the cell under it, in block order, then raises FigureLanded
    // once; all or nothing, so a figure with any block over an occupied cell (or two blocks over one
    // cell) lands none. The blocks stay where they are.
    bool AddFigureToLandedBlocks(Figure& figure);
    // Raises BlockRemoved with the cell's block, then empties the cell; an empty cell is left alone.
    // The block is not moved, hidden or destroyed: that is the caller's business.
    void RemoveBlockAtIndex(Vec2Int cell);

    // The snap test for a dragged figure. localFigureBounds is the box around its blocks' centres,
    // relative to the figure's position. The figure moves so that its first block sits on a cell
    // centre; no position when the figure is a cell or more off the board.
    LandPositionData GetLandPosition(const Figure& figure, const Bounds& localFigureBounds) const;

    // Whether every cell of the row (column) holds a block; building cells count.
    bool IsRowFilled(int row) const;
    bool IsColumnFilled(int column) const;

    int GetEmptyBlocksCount() const { return _emptyCount; }
    // The empty cells with minX <= x <= maxX and minY <= y <= maxY.
    EmptyCellsQuery GetEmptyBlocksInRange(int minX, int maxX, int minY, int maxY) const;
    EmptyCellsQuery GetEmptyBlocks() const;
    BlocksOfReliefQuery GetBlocksByReliefType(ReliefType reliefType) const;

private:
    // Logs the refusal when the cell holds a block.
    bool RefuseOccupied(Vec2Int cell) const;

    const StackelGridSizeProvider& _gridSizeProvider;
    RegularGrid<Block*> _landedBlocks;
    int _emptyCount;
    Vec3 _minCellPosition;
    Vec3 _maxCellPosition;
    Event<const FigureLandResult&> _figureLanded;
    Event<const BlockLandedInfo&> _blockLanded;
    Event<Block&> _blockRemoved;
};

namespace detail {

template <class Match, bool YieldBlocks>
GridQuery<Match, YieldBlocks>::GridQuery(const StackelGridArea& grid, int minX, int maxX, int minY, int maxY,
                                         Match match)
    : _grid(&grid),
      _minX(std::max(minX, 0)),
      _maxX(std::min(maxX, grid.CellsCount().x - 1)),
      _minY(std::max(minY, 0)),
      _maxY(std::min(maxY, grid.CellsCount().y - 1)),
      _match(match) {}

template <class Match, bool YieldBlocks>
Block* GridQuery<Match, YieldBlocks>::Content(int x, int y) const {
    return _grid->GetBlockByIndex(x, y);
}

}  // namespace detail

}  // namespace landrix
