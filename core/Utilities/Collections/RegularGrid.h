#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/Utilities/Collections/IRegularGrid.h"
#include "engine/json/Json.h"
#include "engine/json/JsonConverters.h"

namespace landrix {

namespace detail {

void CheckGridSize(std::int32_t columns, std::int32_t rows);
[[noreturn]] void ThrowCellOutOfRange(std::int32_t x, std::int32_t y, std::int32_t columns,
                                      std::int32_t rows);

struct GridShape {
    std::int32_t Columns;
    std::int32_t Rows;
};
// The size of a grid's JSON form, checked against its cells: "Cells" must hold Columns lists of
// Rows cells each. Throws JsonError naming what was found and what the size asks for.
GridShape ReadGridShape(const JsonValue& info);
[[noreturn]] void ThrowBadCell(std::int32_t x, std::int32_t y, const JsonReport& report);

}  // namespace detail

// A grid of Columns x Rows cells, stored column by column: cell (x, y) is element x * Rows + y.
// Its JSON form is an object {"Columns": c, "Rows": r, "Cells": [[...], ...]} with one list per
// column x holding that column's cells from y = 0 up; RegisterJsonConverter gives a grid of TCell
// that form wherever it is a member.
template <class TCell>
class RegularGrid final : public IRegularGrid<TCell> {
public:
    // An empty grid, 0 x 0.
    RegularGrid() : RegularGrid(0, 0, TCell{}) {}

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

    // Reads the JSON form. Throws JsonError when it is not a grid, when the cells do not fill
    // exactly Columns x Rows, or when a cell is not a TCell; nothing is read out of bounds.
    explicit RegularGrid(const JsonValue& info) : RegularGrid() {
        const auto shape = detail::ReadGridShape(info);
        _columns = shape.Columns;
        _rows = shape.Rows;
        _cells.resize(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows));
        const auto& columns = info["Cells"];
        for (std::int32_t x = 0; x < _columns; ++x) {
            for (std::int32_t y = 0; y < _rows; ++y) {
                auto report = Json::Populate(_cells[Index(x, y)].value, columns[x][y]);
                if (!report) detail::ThrowBadCell(x, y, report);
            }
        }
    }

    // The JSON form: "Columns", "Rows" and "Cells".
    JsonValue GetObjectData() const {
        JsonValue cells = JsonValue::array();
        for (std::int32_t x = 0; x < _columns; ++x) {
            JsonValue column = JsonValue::array();
            for (std::int32_t y = 0; y < _rows; ++y) column.push_back(Json::Write(_cells[Index(x, y)].value));
            cells.push_back(std::move(column));
        }
        return JsonValue{{"Columns", _columns}, {"Rows", _rows}, {"Cells", std::move(cells)}};
    }

    // Registers the JSON form of grids of TCell with the JSON layer, with the layer's other types
    // before any JSON is read. Later calls do nothing.
    static void RegisterJsonConverter() {
        static const bool registered = [] {
            JsonConverters::Register<RegularGrid>(
                [](const RegularGrid& grid) { return grid.GetObjectData(); },
                [](const JsonValue& json, RegularGrid& grid) { grid = RegularGrid(json); });
            return true;
        }();
        (void)registered;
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
