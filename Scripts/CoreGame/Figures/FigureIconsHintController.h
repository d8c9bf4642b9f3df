#pragma once

#include <map>

#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace landrix {

class BoardView;
class Figure;
class IFigureQueueProvider;
class MonoPoolsManager;
class PoolableSpriteObject;
class ResourcesViewsConfig;
class StackelGridSizeProvider;
struct BuildingsConfig;
struct FiguresConfig;

// The small icon over each tray figure telling which resource it will yield; it travels with its
// figure and goes when the figure starts landing or the tray is dealt again.
class FigureIconsHintController final : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    // Everything given must outlive the controller.
    FigureIconsHintController(const FiguresConfig& config, const ResourcesViewsConfig& resourcesViewsConfig,
                              const BuildingsConfig& buildingsConfig, const IFigureQueueProvider& figureQueue,
                              const StackelGridSizeProvider& gridSizeProvider, MonoPoolsManager& poolsManager,
                              BoardView& boardView);

    void Initialize();
    void Dispose() override;
    void OnStartLandingFigure(const Figure& figure);

    // The icon shown over the figure; null when it has none.
    PoolableSpriteObject* IconOf(const Figure& figure) const;
    // Over the figure's cells' corner on the +x and −z side, lifted by the configured height.
    Vec3 IconPoint(const Figure& figure) const;

private:
    void Refill();

    const FiguresConfig& _config;
    const ResourcesViewsConfig& _resourcesViewsConfig;
    const BuildingsConfig& _buildingsConfig;
    const IFigureQueueProvider& _figureQueue;
    const StackelGridSizeProvider& _gridSizeProvider;
    MonoPoolsManager& _poolsManager;
    BoardView& _boardView;
    Prefab _reliefFigureIconHintPrefab;
    Prefab _buildingFigureIconHintPrefab;
    std::map<const Figure*, Ref<PoolableSpriteObject>> _activeIconHints;
    Subscription _queueUpdated;
};

}  // namespace landrix
