#pragma once

#include <vector>

#include "Scripts/CoreGame/StackelGrid/LandedBuildingInfo.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BoardHintTemplates;
class Figure;
class ILandedBuildingsInfoProvider;
class MonoPoolsManager;
class PoolableImage;
class StackelGridArea;
class TerraformResourceHintFactory;
struct BuildingsConfig;

// For a dragged land figure: an icon over each cell of the drop that a landed building would take,
// with that building's recipe. As the terraforming pass, it asks every building kind whose recipes
// take the land, and the building that landed first wins a cell.
class TerraformResourceHintController final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    // Everything given must outlive the controller.
    TerraformResourceHintController(const BuildingsConfig& config, const StackelGridArea& gridArea,
                                    const ILandedBuildingsInfoProvider& landedBuildingsInfoProvider,
                                    MonoPoolsManager& poolsManager, const BoardHintTemplates& templates,
                                    TerraformResourceHintFactory& resourceHintFactory)
        : _config(config), _gridArea(gridArea), _landedBuildingsInfoProvider(landedBuildingsInfoProvider),
          _poolsManager(poolsManager), _templates(templates), _resourceHintFactory(resourceHintFactory) {}

    void ShowTerraformResourceHintsIfNotBuilding(const Figure& figure, Vec3 landPosition);
    void HideResourceHints();
    void Dispose() override;

    const std::vector<Ref<PoolableImage>>& ActiveResourceHintViews() const { return _activeResourceHintViews; }

private:
    const BuildingsConfig& _config;
    const StackelGridArea& _gridArea;
    const ILandedBuildingsInfoProvider& _landedBuildingsInfoProvider;
    MonoPoolsManager& _poolsManager;
    const BoardHintTemplates& _templates;
    TerraformResourceHintFactory& _resourceHintFactory;
    std::vector<const LandedBuildingInfo*> _matchingBuildingsCache;
    std::vector<Ref<PoolableImage>> _activeResourceHintViews;
};

}  // namespace landrix
