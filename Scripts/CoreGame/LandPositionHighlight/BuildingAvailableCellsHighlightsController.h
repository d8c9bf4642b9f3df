#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BoardHintTemplates;
class BuildingAvailableCellHighlight;
class Figure;
class MonoPoolsManager;
class StackelGridArea;
struct BuildingsConfig;

// While a building is dragged: a glow in its land's colour on every landed cell the building could
// take land from, dropped from some empty cell; cells inside the shown effect area and under the
// land position lose theirs.
class BuildingAvailableCellsHighlightsController final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    // Everything given must outlive the controller.
    BuildingAvailableCellsHighlightsController(const BuildingsConfig& config, const StackelGridArea& gridArea,
                                               MonoPoolsManager& poolsManager, const BoardHintTemplates& templates)
        : _config(config), _gridArea(gridArea), _poolsManager(poolsManager), _templates(templates) {}

    void Initialize();
    void Dispose() override { ClearHighlightedBlocks(); }

    // Collects the candidate cells for the figure (none for a land figure).
    void PopulatePotentialBlocksIndexes(const Figure& figure);
    void UpdateAvailableCellsHighlight(const Figure& figure, const std::unordered_set<Vec2Int>* excludedCells,
                                       std::optional<Vec3> landPosition);
    void ClearHighlightedBlocks();

    const std::unordered_set<Vec2Int>& PotentialCellsIndexes() const { return _potentialCellsIndexes; }
    const std::unordered_map<Vec2Int, Ref<BuildingAvailableCellHighlight>>& ActiveHighlights() const {
        return _activeHighlights;
    }

private:
    void Return(Vec2Int cell);

    const BuildingsConfig& _config;
    const StackelGridArea& _gridArea;
    MonoPoolsManager& _poolsManager;
    const BoardHintTemplates& _templates;
    std::unordered_set<Vec2Int> _potentialCellsIndexes;
    std::unordered_map<Vec2Int, Ref<BuildingAvailableCellHighlight>> _activeHighlights;
};

}  // namespace landrix
