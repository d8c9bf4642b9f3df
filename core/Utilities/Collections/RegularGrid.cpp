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

}  // namespace landrix
