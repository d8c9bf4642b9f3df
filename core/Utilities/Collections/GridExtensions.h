#pragma once

// Operations on any read-only grid: bounds test, coordinates in row order or in random order, and
// a text dump for diagnostics.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Utilities/Collections/IReadOnlyRegularGrid.h"
#include "core/Utilities/Extensions/StringExtension.h"
#include "core/Utilities/Random/IRandom.h"

namespace landrix::GridExtensions {

template <class TCell>
bool IsValid(const IReadOnlyRegularGrid<TCell>& grid, std::int32_t x, std::int32_t y) {
    return x >= 0 && y >= 0 && x < grid.Columns() && y < grid.Rows();
}

// The text dump: the top row first, each row as "[a, b]" with the cells' texts padded on the left
// to the widest one, rows joined by "\n". A grid without cells throws std::logic_error.
template <class TCell>
std::string ToDiagnosticString(const IReadOnlyRegularGrid<TCell>& grid) {
    std::size_t width = 0;
    bool anyCell = false;
    for (const auto& cell : grid) {
        width = std::max(width, detail::Utf16Length(fmt::format("{}", cell)));
        anyCell = true;
    }
    if (!anyCell) throw std::logic_error("A grid without cells has no diagnostic text");
    std::string text;
    for (std::int32_t y = grid.Rows() - 1; y >= 0; --y) {
        text += '[';
        for (std::int32_t x = 0; x < grid.Columns(); ++x) {
            if (x > 0) text += ", ";
            const auto cell = fmt::format("{}", grid(x, y));
            text.append(width - detail::Utf16Length(cell), ' ');
            text += cell;
        }
        text += ']';
        if (y > 0) text += '\n';
    }
    return text;
}

}  // namespace landrix::GridExtensions
