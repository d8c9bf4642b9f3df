#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Vec2Int.h"

namespace landrix {

template <class TCell>
class IReadOnlyRegularGrid;

namespace detail {

// A position walking a grid's coordinates in row order; Columns and Rows are read again at every
// step, so the walk follows a grid that changes size.
template <class TCell>
struct GridCursor {
    const IReadOnlyRegularGrid<TCell>* grid = nullptr;
    std::int32_t x = 0;
    std::int32_t y = 0;

    GridCursor() = default;
    explicit GridCursor(const IReadOnlyRegularGrid<TCell>* walked) : grid(walked) { Settle(); }

    bool Done() const { return grid == nullptr; }
    void Advance() {
        ++x;
        Settle();
    }
    // Moves past the ends of rows; the walk is done below the last row.
    void Settle() {
        while (y < grid->Rows() && x >= grid->Columns()) {
            x = 0;
            ++y;
        }
        if (y >= grid->Rows()) grid = nullptr;
    }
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

    class Iterator {
    public:
        using value_type = TCell;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const IReadOnlyRegularGrid* grid) : _cursor(grid) {}

        TCell operator*() const { return (*_cursor.grid)(_cursor.x, _cursor.y); }
        Iterator& operator++() {
            _cursor.Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) {
            return iterator._cursor.Done();
        }

    private:
        detail::GridCursor<TCell> _cursor;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }
};

}  // namespace landrix
