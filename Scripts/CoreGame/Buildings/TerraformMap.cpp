/*
 * Looks a building up by linear search over the live entries, and reuses the emptied ones behind
 * _count before growing the storage.
 */
#include "Scripts/CoreGame/Buildings/TerraformMap.h"

namespace landrix {

std::vector<Vec2Int>& TerraformMap::At(Vec2Int buildingCell) {
    for (std::size_t i = 0; i < _count; ++i) {
        if (_entries[i].BuildingCell == buildingCell) return _entries[i].ConsumedCells;
    }
    if (_count == _entries.size()) _entries.emplace_back();
    auto& entry = _entries[_count++];
    entry.BuildingCell = buildingCell;
    return entry.ConsumedCells;
}

void TerraformMap::Clear() {
    // Emptied here because At hands a reused entry back as it stands.
    for (std::size_t i = 0; i < _count; ++i) _entries[i].ConsumedCells.clear();
    _count = 0;
}

}  // namespace landrix
