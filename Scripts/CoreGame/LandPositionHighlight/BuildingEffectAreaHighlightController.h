#pragma once

#include <unordered_set>
#include <vector>

#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BoardHintTemplates;
class EffectAreaTileView;
class Figure;
class MonoPoolsManager;
class PoolableImage;
class StackelGridArea;
class TerraformResourceHintFactory;
struct BuildingsConfig;

// The outline of what a dragged building would reach from a land position, auto-tiled, with a
// resource icon over every landed cell there it would take.
class BuildingEffectAreaHighlightController final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    // Everything given must outlive the controller.
    BuildingEffectAreaHighlightController(const BuildingsConfig& config, const StackelGridArea& gridArea,
                                          MonoPoolsManager& poolsManager, const BoardHintTemplates& templates,
                                          TerraformResourceHintFactory& resourceHintFactory)
        : _config(config), _gridArea(gridArea), _poolsManager(poolsManager), _templates(templates),
          _resourceHintFactory(resourceHintFactory) {}

    void Initialize();
    void Dispose() override;

    // The outlined cells (inside the board, without the figure's own); empty for a land figure.
    const std::unordered_set<Vec2Int>& UpdateEffectAreaHighlightIfBuilding(const Figure& figure, Vec3 landPosition);
    void HideHighlightObjects();

    const std::vector<Ref<EffectAreaTileView>>& ActiveHighlightObjects() const { return _activeHighlightObjects; }
    const std::vector<Ref<PoolableImage>>& ActiveResourceHintViews() const { return _activeResourceHintViews; }

private:
    const BuildingsConfig& _config;
    const StackelGridArea& _gridArea;
    MonoPoolsManager& _poolsManager;
    const BoardHintTemplates& _templates;
    TerraformResourceHintFactory& _resourceHintFactory;
    std::unordered_set<Vec2Int> _coveredIndexes;
    std::unordered_set<Vec2Int> _highlightIndexes;
    std::unordered_set<Vec2Int> _figureIndexes;
    std::vector<Ref<EffectAreaTileView>> _activeHighlightObjects;
    std::vector<Ref<PoolableImage>> _activeResourceHintViews;
};

}  // namespace landrix
