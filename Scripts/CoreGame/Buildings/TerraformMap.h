#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vec2Int.h"

namespace landrix {

// What one terraforming pass found: for each building cell that consumed land, the land cells it
// consumed, in the order the pass added them. Cleared between uses without giving back its storage,
// so a turn allocates nothing once the map has grown.
class TerraformMap {
public:
    struct Entry {
        Vec2Int BuildingCell;
        std::vector<Vec2Int> ConsumedCells;
    };

    // The building's entry, added (empty) when absent.
    std::vector<Vec2Int>& At(Vec2Int buildingCell);

    const Entry* begin() const { return _entries.data(); }
    const Entry* end() const { return _entries.data() + _count; }
    std::size_t Size() const { return _count; }
    bool Empty() const { return _count == 0; }
    void Clear();

private:
    std::vector<Entry> _entries;
    std::size_t _count = 0;
};

}  // namespace landrix
