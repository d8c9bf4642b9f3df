#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/Utilities/Collections/IRegularGrid.h"

namespace landrix {

namespace detail {

void CheckGridSize(std::int32_t columns, std::int32_t rows);
[[noreturn]] void ThrowCellOutOfRange(std::int32_t x, std::int32_t y, std::int32_t columns,
                                      std::int32_t rows);

}  // namespace detail

// A grid of Columns x Rows cells, stored column by column: cell (x, y) is element x * Rows + y.
template <class TCell>
class RegularGrid final : public IRegularGrid<TCell> {
public:
    // Every cell set to defaultValue. A negative size throws std::invalid_argument; 0 gives an
    // empty grid.
    RegularGrid(std::int32_t columns, std::int32_t rows, const TCell& defaultValue)
        : _columns(columns), _rows(rows) {
        detail::CheckGridSize(columns, rows);
        _cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), Slot{defaultValue});
    }

    // A copy of any grid, cell by cell; later writes to the source do not reach the copy.
    explicit RegularGrid(const IReadOnlyRegularGrid<TCell>& source)
        : _columns(source.Columns()), _rows(source.Rows()) {
        detail::CheckGridSize(_columns, _rows);
        _cells.resize(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows));
        for (std::int32_t y = 0; y < _rows; ++y) {
            for (std::int32_t x = 0; x < _columns; ++x) _cells[Index(x, y)].value = source(x, y);
        }
    }

    RegularGrid(const RegularGrid&) = default;
    RegularGrid(RegularGrid&&) noexcept = default;
    RegularGrid& operator=(const RegularGrid&) = default;
    RegularGrid& operator=(RegularGrid&&) noexcept = default;

    std::int32_t Columns() const override { return _columns; }
    std::int32_t Rows() const override { return _rows; }

    TCell operator()(std::int32_t x, std::int32_t y) const override { return _cells[Checked(x, y)].value; }
    TCell& operator()(std::int32_t x, std::int32_t y) override { return _cells[Checked(x, y)].value; }

private:
    // Wraps the cell so that a grid of bool holds real bools that can be referenced.
    struct Slot {
        TCell value;
    };

    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_rows) + static_cast<std::size_t>(y);
    }
    std::size_t Checked(std::int32_t x, std::int32_t y) const {
        if (x < 0 || y < 0 || x >= _columns || y >= _rows) detail::ThrowCellOutOfRange(x, y, _columns, _rows);
        return Index(x, y);
    }

    std::int32_t _columns;
    std::int32_t _rows;
    std::vector<Slot> _cells;
};

}  // namespace landrix
