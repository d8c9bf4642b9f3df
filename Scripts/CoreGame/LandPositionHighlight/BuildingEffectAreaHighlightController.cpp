/*
 * Draws the area a dragged building would affect from a landing spot and marks the landed cells in
 * it that a recipe would use. Each update starts from nothing: old views go back to the pools, the
 * reach is rebuilt as cell sets, and tiles are spawned for the cells to outline. The covered set
 * is wider than the outline, because it also decides which tile sides count as inner.
 */
#include "Scripts/CoreGame/LandPositionHighlight/BuildingEffectAreaHighlightController.h"

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/LandPositionHighlight/AutoTilingUtils.h"
#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"
#include "Scripts/CoreGame/LandPositionHighlight/FigureLandCells.h"
#include "Scripts/CoreGame/LandPositionHighlight/HintObjects.h"
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintFactory.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreIntegration/Widgets/PoolableImage.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"

namespace landrix {

void BuildingEffectAreaHighlightController::Initialize() {
    _poolsManager.TryPreparePoolForPrefab(_templates.EffectAreaTile());
}

// Unlike HideHighlightObjects, this only forgets the views and does not hand them to the pools.
void BuildingEffectAreaHighlightController::Dispose() {
    _coveredIndexes.clear();
    _highlightIndexes.clear();
    _figureIndexes.clear();
    _activeHighlightObjects.clear();
    _activeResourceHintViews.clear();
}

void BuildingEffectAreaHighlightController::HideHighlightObjects() {
    for (const auto& tile : _activeHighlightObjects) {
        if (auto* live = tile.Get()) _poolsManager.Despawn(_templates.EffectAreaTile(), *live);
    }
    for (const auto& hint : _activeResourceHintViews) {
        if (auto* live = hint.Get()) _poolsManager.Despawn(_templates.ResourceHint(), *live);
    }
    _activeHighlightObjects.clear();
    _activeResourceHintViews.clear();
    _coveredIndexes.clear();
    _highlightIndexes.clear();
    _figureIndexes.clear();
}

// The returned reference is to a member set that the next call or HideHighlightObjects empties, so
// copy it to keep the cells.
const std::unordered_set<Vec2Int>& BuildingEffectAreaHighlightController::UpdateEffectAreaHighlightIfBuilding(
    const Figure& figure, Vec3 landPosition) {
    HideHighlightObjects();
    if (figure.Blocks().empty() || !IsBuilding(figure.Blocks().front()->ReliefType())) return _highlightIndexes;
    const BuildingData* building = _config.GetBuildingData(figure.ReliefType());
    if (!building) return _highlightIndexes;
    for (const Vec2Int cell : FigureCellsAtLandPosition(_gridArea, figure, landPosition)) {
        _figureIndexes.insert(cell);
        const auto reach = [&](int range, int dx, int dy) {
            // k starts at 1, so the block's own cell is not added here: a range of 2 along +x from
            // (1, 3) adds (2, 3) and (3, 3), and a range of 0 adds nothing.
            for (int k = 1; k <= range; ++k) _coveredIndexes.insert(Vec2Int(cell.x + dx * k, cell.y + dy * k));
        };
        reach(building->AffectedRangeHorizontal, 1, 0);
        reach(building->AffectedRangeHorizontal, -1, 0);
        reach(building->AffectedRangeVertical, 0, 1);
        reach(building->AffectedRangeVertical, 0, -1);
        for (const auto& [dx, dy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) reach(building->AffectedRangeDiagonal, dx, dy);
    }
    const Vec2Int size = _gridArea.CellsCount();
    for (const Vec2Int cell : _coveredIndexes) {
        // Off-board cells are left out of the outline but stay in _coveredIndexes. With a
        // horizontal range of 2 at (1, 3), cell (0, 3) gets a tile and (-1, 3) does not, yet (-1,
        // 3) is still in the set used for the tile types.
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y;
        if (inside && !_figureIndexes.contains(cell)) _highlightIndexes.insert(cell);
    }
    // Must happen before the tile types are read, so that tiles next to the building see it as
    // part of the area.
    _coveredIndexes.insert(_figureIndexes.begin(), _figureIndexes.end());
    for (const Vec2Int cell : _highlightIndexes) {
        const int sum = AutoTilingUtils::GetTileType(cell, _coveredIndexes);
        const auto* tileData = _config.GetEffectAreaHighlightTileData(sum);
        const Quaternion rotation = tileData ? tileData->SpriteRotation : Quaternion::identity;
        auto& tile = _poolsManager.Spawn<EffectAreaTileView>(
            _templates.EffectAreaTile(), _gridArea.GridIndexToWorldPosition(cell, 0.0f) + _config.HighlightObjectOffset,
            rotation, nullptr);
        tile.SetTile(sum);
        _activeHighlightObjects.emplace_back(&tile);
        const Block* landed = _gridArea.GetBlockByIndex(cell);
        if (!landed) continue;
        for (const auto& recipe : building->RecipeBook) {
            if (recipe.SourceReliefType != landed->ReliefType()) continue;
            if (auto* hint = _resourceHintFactory.CreateHintView(_gridArea.GridIndexToWorldPosition(cell, 0.0f), recipe)) {
                _activeResourceHintViews.emplace_back(hint);
            }
            // The first matching recipe decides, so a cell has at most one icon, and later recipes
            // are not tried even if the factory gave none.
            break;
        }
    }
    return _highlightIndexes;
}

}  // namespace landrix
