/*
 * Keeps pooled glows on landed cells that a dragged building could draw on.
 * PopulatePotentialBlocksIndexes works out the candidate cells for a figure, and
 * UpdateAvailableCellsHighlight then spawns or returns glows among them as the landing spot
 * changes. Populate has to come first, as the update reads only the stored candidates. The map
 * from cell to glow lets an update leave cells that are already lit alone.
 */
#include "Scripts/CoreGame/LandPositionHighlight/BuildingAvailableCellsHighlightsController.h"

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"
#include "Scripts/CoreGame/LandPositionHighlight/HintObjects.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"

namespace landrix {

void BuildingAvailableCellsHighlightsController::Initialize() {
    _poolsManager.TryPreparePoolForPrefab(_templates.AvailableCell());
}

void BuildingAvailableCellsHighlightsController::Return(Vec2Int cell) {
    auto found = _activeHighlights.find(cell);
    if (found == _activeHighlights.end()) return;
    // A reference that no longer resolves has nothing to despawn, but its entry still goes.
    if (auto* live = found->second.Get()) _poolsManager.Despawn(_templates.AvailableCell(), *live);
    _activeHighlights.erase(found);
}

void BuildingAvailableCellsHighlightsController::ClearHighlightedBlocks() {
    _potentialCellsIndexes.clear();
    for (const auto& [cell, highlight] : _activeHighlights) {
        if (auto* live = highlight.Get()) _poolsManager.Despawn(_templates.AvailableCell(), *live);
    }
    _activeHighlights.clear();
}

void BuildingAvailableCellsHighlightsController::PopulatePotentialBlocksIndexes(const Figure& figure) {
    // Clearing comes before the early returns, so a land figure or an unknown building leaves no
    // candidates from the previous drag.
    ClearHighlightedBlocks();
    if (!IsBuilding(figure.ReliefType())) return;
    const BuildingData* building = _config.GetBuildingData(figure.ReliefType());
    if (!building) return;
    const Vec2Int size = _gridArea.CellsCount();
    // The results go into a set, so a cell reached from several empty cells is kept once.
    for (const Vec2Int empty : _gridArea.GetEmptyBlocks()) {
        StackelGridAreaUtils::FillHighlightIndexesHorizontally(size, empty, building->AffectedRangeHorizontal, _potentialCellsIndexes);
        StackelGridAreaUtils::FillHighlightIndexesVertically(size, empty, building->AffectedRangeVertical, _potentialCellsIndexes);
        StackelGridAreaUtils::FillHighlightIndexesDiagonally(size, empty, building->AffectedRangeDiagonal, _potentialCellsIndexes);
    }
    // Keeps only cells with a landed block whose relief some recipe takes as its source.
    std::erase_if(_potentialCellsIndexes, [&](Vec2Int cell) {
        const Block* landed = _gridArea.GetBlockByIndex(cell);
        if (!landed) return true;
        for (const auto& recipe : building->RecipeBook) {
            if (recipe.SourceReliefType == landed->ReliefType()) return false;
        }
        return true;
    });
}

void BuildingAvailableCellsHighlightsController::UpdateAvailableCellsHighlight(
    const Figure& figure, const std::unordered_set<Vec2Int>* excludedCells, std::optional<Vec3> landPosition) {
    if (!IsBuilding(figure.ReliefType())) return;
    std::unordered_set<Vec2Int> excluded;
    // Without a land position nothing is excluded, even if excludedCells is given.
    if (landPosition) {
        if (excludedCells) excluded = *excludedCells;
        excluded.insert(_gridArea.WorldPositionToGridIndexClamped(*landPosition));
    }
    for (const Vec2Int cell : _potentialCellsIndexes) {
        if (excluded.contains(cell)) {
            // Return alters only _activeHighlights, so the set being looped over stays intact. The
            // cell remains a candidate and can light up again once an update no longer excludes
            // it.
            Return(cell);
            continue;
        }
        if (_activeHighlights.contains(cell)) continue;
        const Block* landed = _gridArea.GetBlockByIndex(cell);
        if (!landed) continue;
        auto& highlight = _poolsManager.Spawn<BuildingAvailableCellHighlight>(
            _templates.AvailableCell(), landed->Position() + _config.AvailableCellOffset, _config.LookAtCameraRotation(),
            nullptr);
        highlight.SetHighlightColor(_config.GetAvailableCellHighlightColor(landed->ReliefType()));
        _activeHighlights.emplace(cell, Ref<BuildingAvailableCellHighlight>(&highlight));
    }
}

}  // namespace landrix
