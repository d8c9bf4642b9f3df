#pragma once

#include <cstdint>
#include <iterator>
#include <type_traits>

#include "engine/math/Vec2Int.h"

namespace landrix {

template <class TCell>
class IReadOnlyRegularGrid;

namespace detail {

// Walks a grid's coordinates in row order, yielding the cells (YieldCells) or the coordinates.
// Columns and Rows are read again at every step, so the walk follows a grid that changes size.
template <class TCell, bool YieldCells>
class GridWalk {
public:
    using value_type = std::conditional_t<YieldCells, TCell, Vec2Int>;
    using difference_type = std::ptrdiff_t;

    GridWalk() = default;
    explicit GridWalk(const IReadOnlyRegularGrid<TCell>* grid) : _grid(grid) { Settle(); }

    value_type operator*() const {
        if constexpr (YieldCells) {
            return (*_grid)(_x, _y);
        } else {
            return Vec2Int(_x, _y);
        }
    }
    GridWalk& operator++() {
        ++_x;
        Settle();
        return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const GridWalk& walk, std::default_sentinel_t) { return walk._grid == nullptr; }

private:
    // Moves past the ends of rows; the walk is done below the last row.
    void Settle() {
        while (_y < _grid->Rows() && _x >= _grid->Columns()) {
            _x = 0;
            ++_y;
        }
        if (_y >= _grid->Rows()) _grid = nullptr;
    }

    const IReadOnlyRegularGrid<TCell>* _grid = nullptr;
    std::int32_t _x = 0;
    std::int32_t _y = 0;
};

}  // namespace detail

// A rectangular grid of cells read by column x (0 to Columns - 1) and row y (0 to Rows - 1).
// Enumerating it yields copies of the cells in row order: y from 0 up, and x from 0 up within a row.
template <class TCell>
class IReadOnlyRegularGrid {
public:
    virtual ~IReadOnlyRegularGrid() = default;

    virtual std::int32_t Columns() const = 0;
    virtual std::int32_t Rows() const = 0;
    // A copy of cell (x, y); a coordinate outside the grid throws std::out_of_range.
    virtual TCell operator()(std::int32_t x, std::int32_t y) const = 0;
    // A copy of the cell at a coordinate pair (x first).
    TCell operator[](Vec2Int index) const { return (*this)(index.x, index.y); }

    using Iterator = detail::GridWalk<TCell, true>;
    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }
};

}  // namespace landrix
