/*
 * Holds the parts of the grid that do not depend on the cell type: size checks, validation of the
 * JSON shape and the throwing of errors. The grid's JSON constructor calls ReadGridShape first and
 * sizes its storage from the result.
 */
#include "core/Utilities/Collections/RegularGrid.h"

namespace landrix {

void detail::CheckGridSize(std::int32_t columns, std::int32_t rows) {
    if (columns < 0 || rows < 0) {
        throw std::invalid_argument(
            fmt::format("A grid cannot have {0} columns and {1} rows", columns, rows));
    }
}

void detail::ThrowCellOutOfRange(std::int32_t x, std::int32_t y, std::int32_t columns, std::int32_t rows) {
    throw std::out_of_range(
        fmt::format("Cell ({0}, {1}) is outside the grid of {2} columns and {3} rows", x, y, columns, rows));
}

namespace {

std::int32_t ReadSize(const JsonValue& info, const char* name) {
    const auto found = info.find(name);
    // The type test must precede the reads of the value. A number written as 2.0 is not an integer
    // here and is rejected.
    if (found == info.end() || !found->is_number_integer() || found->get<std::int64_t>() < 0 ||
        found->get<std::int64_t>() > INT32_MAX) {
        throw JsonError(fmt::format("{0} must be a whole number from 0 up", name));
    }
    // Lossless, since the check above limits the value to 0 through INT32_MAX.
    return static_cast<std::int32_t>(found->get<std::int64_t>());
}

}  // namespace

detail::GridShape detail::ReadGridShape(const JsonValue& info) {
    if (!info.is_object()) throw JsonError("A grid is an object with Columns, Rows and Cells");
    const GridShape shape{ReadSize(info, "Columns"), ReadSize(info, "Rows")};
    const auto cells = info.find("Cells");
    if (cells == info.end() || !cells->is_array()) throw JsonError("Cells must be a list of columns");
    if (cells->size() != static_cast<std::size_t>(shape.Columns)) {
        throw JsonError(fmt::format("Cells holds {0} columns, but the grid has {1} columns and {2} rows",
                                    cells->size(), shape.Columns, shape.Rows));
    }
    // The JSON constructor indexes columns[x][y] without a bounds test and relies on this loop.
    // With Columns 3 and Rows 2, Cells must be three lists of two.
    for (std::size_t x = 0; x < cells->size(); ++x) {
        const auto& column = (*cells)[x];
        if (!column.is_array()) throw JsonError(fmt::format("Cells[{0}] must be a list of cells", x));
        if (column.size() != static_cast<std::size_t>(shape.Rows)) {
            throw JsonError(
                fmt::format("Cells[{0}] holds {1} cells, but the grid has {2} columns and {3} rows", x,
                            column.size(), shape.Columns, shape.Rows));
        }
    }
    return shape;
}

// The column comes first in the message, matching the nesting of Cells.
void detail::ThrowBadCell(std::int32_t x, std::int32_t y, const JsonReport& report) {
    throw JsonError(fmt::format("Cells[{0}][{1}]: {2}", x, y, report.ToString()));
}

}  // namespace landrix
