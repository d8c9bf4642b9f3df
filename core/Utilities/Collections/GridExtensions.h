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

namespace landrix {

// The coordinates of a grid in row order, walked lazily: Columns and Rows are read again at every
// step. The grid must outlive the walk.
template <class TCell>
class GridCoords : public std::ranges::view_interface<GridCoords<TCell>> {
public:
    using Iterator = detail::GridWalk<TCell, false>;

    explicit GridCoords(const IReadOnlyRegularGrid<TCell>& grid) : _grid(&grid) {}

    Iterator begin() const { return Iterator(_grid); }
    std::default_sentinel_t end() const { return {}; }

private:
    const IReadOnlyRegularGrid<TCell>* _grid;
};

// The coordinates of a grid in an order drawn when each enumeration begins: every coordinate, in
// row order, takes the generator's next number as its key, and they come out by ascending key
// (equal keys keep row order). The grid and the generator must outlive the walk.
template <class TCell>
class ShuffledGridCoords : public std::ranges::view_interface<ShuffledGridCoords<TCell>> {
public:
    ShuffledGridCoords(const IReadOnlyRegularGrid<TCell>& grid, IRandom& sequence)
        : _grid(&grid), _sequence(&sequence) {}

    auto begin() const {
        auto keyed = std::make_shared<std::vector<std::pair<std::int32_t, Vec2Int>>>();
        for (const auto coords : GridCoords<TCell>(*_grid)) keyed->emplace_back(_sequence->Next(), coords);
        std::ranges::stable_sort(*keyed, {}, &std::pair<std::int32_t, Vec2Int>::first);
        return Iterator(std::move(keyed));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    class Iterator {
    public:
        using value_type = Vec2Int;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<std::vector<std::pair<std::int32_t, Vec2Int>>> keyed)
            : _keyed(std::move(keyed)) {}

        Vec2Int operator*() const { return (*_keyed)[_at].second; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) {
            return iterator._at >= iterator._keyed->size();
        }

    private:
        std::shared_ptr<std::vector<std::pair<std::int32_t, Vec2Int>>> _keyed;
        std::size_t _at = 0;
    };

    const IReadOnlyRegularGrid<TCell>* _grid;
    IRandom* _sequence;
};

}  // namespace landrix

namespace landrix::GridExtensions {

template <class TCell>
bool IsValid(const IReadOnlyRegularGrid<TCell>& grid, std::int32_t x, std::int32_t y) {
    return x >= 0 && y >= 0 && x < grid.Columns() && y < grid.Rows();
}

template <class TCell>
bool IsValid(const IReadOnlyRegularGrid<TCell>& grid, Vec2Int index) {
    return IsValid(grid, index.x, index.y);
}

template <class TCell>
GridCoords<TCell> GetCoords(const IReadOnlyRegularGrid<TCell>& grid) {
    return GridCoords<TCell>(grid);
}

template <class TCell>
ShuffledGridCoords<TCell> GetCoords(const IReadOnlyRegularGrid<TCell>& grid, IRandom& sequence) {
    return ShuffledGridCoords<TCell>(grid, sequence);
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
