/*
 * Matches newly landed blocks against the building recipes, lists each consumed cell under its
 * building and credits its resource. Grid events fill two lists: the blocks waiting for the next
 * pass, and the buildings, which stay recorded until they are removed. TryTerraformField walks the
 * waiting blocks: a building scans the grid around it and records its reach, while land looks
 * itself up in the reaches recorded so far. Both routes end in Consume, which alone writes to the
 * map and the collector.
 */
#include "Scripts/CoreGame/Buildings/TerraformingMaker.h"

#include <algorithm>

#include "Scripts/CoreGame/Blocks/Block.h"

namespace landrix {
namespace {

// The first match wins, so a second recipe for the same land has no effect. The result points into
// the configuration's RecipeBook.
const Recipe* FirstRecipeFor(const BuildingData& data, ReliefType source) {
    for (const auto& recipe : data.RecipeBook) {
        if (recipe.SourceReliefType == source) return &recipe;
    }
    return nullptr;
}

bool Contains(const std::vector<Vec2Int>& cells, Vec2Int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

TerraformingMaker::TerraformingMaker(StackelGridArea& gridArea, const BuildingsConfig& buildingsConfig,
                                     ResourceCollector& resourceCollector)
    : _gridArea(gridArea), _buildingsConfig(buildingsConfig), _resourceCollector(resourceCollector) {
    _landedBuildings.reserve(10);
    _landedBlocksCache.reserve(10);
    _walkCache.reserve(10);
    _buildsToCheckCache.reserve(10);
    _blocksForTerraformingCache.reserve(10);
    _blockLandedSubscription =
        _gridArea.BlockLanded().Subscribe([this](const BlockLandedInfo& info) { OnBlockLanded(info); });
    _blockRemovedSubscription = _gridArea.BlockRemoved().Subscribe([this](Block& block) { OnBlockRemoved(block); });
}

void TerraformingMaker::OnBlockLanded(const BlockLandedInfo& info) {
    if (IsBuilding(info.Block->ReliefType())) _landedBuildings.emplace_back(info);
    _landedBlocksCache.push_back(info);
}

// Both records hold raw block pointers that a later pass dereferences, so a removed block has to
// leave them. Erasing keeps the rest in landing order, which CheckLand relies on.
void TerraformingMaker::OnBlockRemoved(Block& block) {
    if (IsBuilding(block.ReliefType())) {
        const auto building = std::find_if(_landedBuildings.begin(), _landedBuildings.end(),
                                           [&](const LandedBuildingInfo& item) { return item.Info.Block == &block; });
        if (building != _landedBuildings.end()) _landedBuildings.erase(building);
    }
    const auto landed = std::find_if(_landedBlocksCache.begin(), _landedBlocksCache.end(),
                                     [&](const BlockLandedInfo& item) { return item.Block == &block; });
    if (landed != _landedBlocksCache.end()) _landedBlocksCache.erase(landed);
}

// The building records are kept, so LandedBuildings still answers afterwards.
void TerraformingMaker::Dispose() {
    _blockLandedSubscription.Dispose();
    _blockRemovedSubscription.Dispose();
    _landedBlocksCache.clear();
}

void TerraformingMaker::TryTerraformField(TerraformMap& terraformBlocksByBuildings) {
    if (_landedBlocksCache.empty()) return;
    // The walk uses a copy, so a landing or removal raised while a cell is credited cannot
    // invalidate the loop.
    _walkCache.assign(_landedBlocksCache.begin(), _landedBlocksCache.end());
    _creditedCells.clear();
    for (const auto& info : _walkCache) {
        if (IsBuilding(info.Block->ReliefType())) {
            CheckBuilding(info, terraformBlocksByBuildings);
        } else {
            CheckLand(info, terraformBlocksByBuildings);
        }
    }
    _landedBlocksCache.clear();
}

void TerraformingMaker::CheckBuilding(const BlockLandedInfo& info, TerraformMap& map) {
    const auto* data = _buildingsConfig.GetBuildingData(info.Block->ReliefType());
    if (!data) return;
    const int x = info.XCoord;
    const int y = info.YCoord;
    const int rh = data->AffectedRangeHorizontal;
    const int rv = data->AffectedRangeVertical;
    const int rd = data->AffectedRangeDiagonal;
    _affectedCache.clear();
    // Each arm is scanned from its far end inwards and leaves out the building's own cell: with x
    // = 5 and rh = 2 the columns go 3, 4, then 7, 6. A range of 0 scans nothing.
    for (int k = rh; k >= 1; --k) ScanCell(*data, {x - k, y}, _affectedCache);
    for (int k = rh; k >= 1; --k) ScanCell(*data, {x + k, y}, _affectedCache);
    for (int k = rv; k >= 1; --k) ScanCell(*data, {x, y - k}, _affectedCache);
    for (int k = rv; k >= 1; --k) ScanCell(*data, {x, y + k}, _affectedCache);
    constexpr Vec2Int diagonals[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const Vec2Int direction : diagonals) {
        for (int k = rd; k >= 1; --k) ScanCell(*data, {x + direction.x * k, y + direction.y * k}, _affectedCache);
    }

    const Vec2Int buildingCell(x, y);
    // Stores the reach that CheckLand reads for land walked later, in this pass or a following
    // one.
    for (auto& building : _landedBuildings) {
        if (building.Info.XCoord == x && building.Info.YCoord == y) {
            building.AffectedCoords.assign(_affectedCache.begin(), _affectedCache.end());
            break;
        }
    }
    for (const auto& candidate : _blocksForTerraformingCache) {
        Consume(buildingCell, candidate.Cell, *candidate.Recipe, map);
    }
    _blocksForTerraformingCache.clear();
}

void TerraformingMaker::ScanCell(const BuildingData& data, Vec2Int cell, std::vector<Vec2Int>& affected) {
    const Vec2Int count = _gridArea.CellsCount();
    if (cell.x < 0 || cell.y < 0 || cell.x >= count.x || cell.y >= count.y) return;
    // Empty cells belong to the reach too, so land that comes down there later is found.
    affected.push_back(cell);
    const auto* block = _gridArea.GetBlockByIndex(cell);
    if (!block) return;
    if (const auto* recipe = FirstRecipeFor(data, block->ReliefType())) {
        _blocksForTerraformingCache.push_back({cell, recipe});
    }
}

void TerraformingMaker::CheckLand(const BlockLandedInfo& info, TerraformMap& map) {
    _buildsToCheckCache.clear();
    for (const auto& building : _landedBuildings) {
        const auto* data = _buildingsConfig.GetBuildingData(building.Info.Block->ReliefType());
        if (!data) continue;
        if (const auto* recipe = FirstRecipeFor(*data, info.Block->ReliefType())) {
            _buildsToCheckCache.push_back(
                {recipe, &building.AffectedCoords, Vec2Int(building.Info.XCoord, building.Info.YCoord)});
        }
    }
    const Vec2Int cell(info.XCoord, info.YCoord);
    for (const auto& check : _buildsToCheckCache) {
        if (Contains(*check.AffectedCoords, cell)) {
            Consume(check.BuildingBlockCoords, cell, *check.Recipe, map);
            break;
        }
    }
    // The cached pointers into _landedBuildings hold only while that list does not change, so they
    // are dropped before returning.
    _buildsToCheckCache.clear();
}

void TerraformingMaker::Consume(Vec2Int buildingCell, Vec2Int cell, const Recipe& recipe, TerraformMap& map) {
    const auto* block = _gridArea.GetBlockByIndex(cell);
    // Tested before At, which would otherwise leave an empty entry for the building.
    if (block == nullptr) return;
    auto& consumed = map.At(buildingCell);
    if (!Contains(consumed, cell)) consumed.push_back(cell);
    // Building cells at x = 2 and x = 4 with a horizontal range of 1 both list land at x = 3; the
    // first credits it, the second stops here.
    if (Contains(_creditedCells, cell)) return;
    _creditedCells.push_back(cell);
    _resourceCollector.ResourceCollected(recipe, block->Position() + _buildingsConfig.ResourceHintViewOffset);
}

}  // namespace landrix
