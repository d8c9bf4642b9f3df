/*
 * Places resource icons for a dragged land figure where landed buildings would take its blocks.
 * Each call clears the old icons, narrows the landed buildings to those with a recipe for the
 * figure's relief, then looks for the blocks' cells among their affected cells. HideResourceHints
 * returns the icons to the pool, while Dispose only drops the references.
 */
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintController.h"

#include <algorithm>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Buildings/ILandedBuildingsInfoProvider.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"
#include "Scripts/CoreGame/LandPositionHighlight/FigureLandCells.h"
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintFactory.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreIntegration/Widgets/PoolableImage.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"

namespace landrix {
namespace {

const Recipe* RecipeFor(const BuildingData& building, ReliefType land) {
    for (const auto& recipe : building.RecipeBook) {
        if (recipe.SourceReliefType == land) return &recipe;
    }
    return nullptr;
}

}  // namespace

void TerraformResourceHintController::HideResourceHints() {
    for (const auto& hint : _activeResourceHintViews) {
        if (auto* live = hint.Get()) _poolsManager.Despawn(_templates.ResourceHint(), *live);
    }
    _activeResourceHintViews.clear();
    _matchingBuildingsCache.clear();
}

void TerraformResourceHintController::Dispose() {
    _activeResourceHintViews.clear();
    _matchingBuildingsCache.clear();
}

void TerraformResourceHintController::ShowTerraformResourceHintsIfNotBuilding(const Figure& figure, Vec3 landPosition) {
    // Runs before the checks, so dragging a building also removes icons left by a land figure.
    HideResourceHints();
    const ReliefType land = figure.ReliefType();
    if (IsBuilding(land) || figure.Blocks().empty()) return;
    // Landed buildings of every kind that takes this land, in landing order.
    for (const auto& landed : _landedBuildingsInfoProvider.LandedBuildings()) {
        if (!landed.Info.Block) continue;
        const BuildingData* data = _config.GetBuildingData(landed.Info.Block->ReliefType());
        // Stores the address of the provider's entry, so the list must not change while this call
        // runs.
        if (data && RecipeFor(*data, land)) _matchingBuildingsCache.push_back(&landed);
    }
    if (_matchingBuildingsCache.empty()) return;
    for (const auto* block : figure.Blocks()) {
        const Vec3 point = BlockPositionAtLandPosition(figure, *block, landPosition);
        // Only the cell is clamped to the board; the icon uses the block's unclamped point.
        const Vec2Int cell = _gridArea.WorldPositionToGridIndexClamped(point);
        for (const auto* building : _matchingBuildingsCache) {
            const auto& reach = building->AffectedCoords;
            if (std::find(reach.begin(), reach.end(), cell) == reach.end()) continue;
            // Neither pointer can be null here, as only buildings with a block, data and a
            // matching recipe entered the cache.
            const Recipe* recipe = RecipeFor(*_config.GetBuildingData(building->Info.Block->ReliefType()), land);
            if (auto* hint = _resourceHintFactory.CreateHintView(point, *recipe)) _activeResourceHintViews.emplace_back(hint);
            // One building per block: if two reach (2, 3), the earlier in the list is used and the
            // later is not asked.
            break;
        }
    }
}

}  // namespace landrix
