/*
 * Keeps one pooled icon per figure of the active queue, showing the resource that figure's relief
 * stands for. Every queue update throws the whole set away and builds it again, so no icon is ever
 * matched to a changed queue. Icons hang under the figure's view when there is one, and move with
 * it. The map from figure to icon is the only record of what is shown, and an entry leaves it
 * whenever its icon is given back.
 */
#include "Scripts/CoreGame/Figures/FigureIconsHintController.h"

#include <algorithm>
#include <limits>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Figures/FigureView.h"
#include "Scripts/CoreGame/Figures/FiguresConfig.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"
#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"
#include "Scripts/CoreGame/LevelEnvironment/BoardView.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/CoreGame/Vfx/PoolableSpriteObject.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

// The scale is captured by value because the builder runs later, after this function has returned.
// The pooled component is handed its renderer here so that Refill can set the sprite through it.
Prefab IconTemplate(const char* name, float scale) {
    return Prefab(name, [scale](GameObject& root) {
        root.GetTransform().SetLocalScale(Vec3(scale, scale, scale));
        auto& renderer = root.AddComponent<SpriteRenderer>();
        root.AddComponent<PoolableSpriteObject>()._spriteRenderer = Ref<SpriteRenderer>(&renderer);
    });
}

}  // namespace

FigureIconsHintController::FigureIconsHintController(const FiguresConfig& config,
                                                     const ResourcesViewsConfig& resourcesViewsConfig,
                                                     const BuildingsConfig& buildingsConfig,
                                                     const IFigureQueueProvider& figureQueue,
                                                     const StackelGridSizeProvider& gridSizeProvider,
                                                     MonoPoolsManager& poolsManager, BoardView& boardView)
    : _config(config),
      _resourcesViewsConfig(resourcesViewsConfig),
      _buildingsConfig(buildingsConfig),
      _figureQueue(figureQueue),
      _gridSizeProvider(gridSizeProvider),
      _poolsManager(poolsManager),
      _boardView(boardView),
      _reliefFigureIconHintPrefab(IconTemplate("ReliefFigureIconHint", 1.0f)),
      _buildingFigureIconHintPrefab(IconTemplate("BuildingFigureIconHint", 1.2f)) {}

void FigureIconsHintController::Initialize() {
    // Both pools are prepared before the subscription, since Refill spawns from them.
    _poolsManager.TryPreparePoolForPrefab(_reliefFigureIconHintPrefab);
    _poolsManager.TryPreparePoolForPrefab(_buildingFigureIconHintPrefab);
    _queueUpdated = _figureQueue.ActiveQueueDataUpdated().Subscribe([this] { Refill(); });
}

void FigureIconsHintController::Dispose() {
    // Ending the subscription first means no later queue update can fill the map again.
    _queueUpdated.Dispose();
    _activeIconHints.clear();
}

PoolableSpriteObject* FigureIconsHintController::IconOf(const Figure& figure) const {
    const auto found = _activeIconHints.find(&figure);
    // Null also covers an entry whose icon object no longer exists.
    return found == _activeIconHints.end() ? nullptr : found->second.Get();
}

void FigureIconsHintController::OnStartLandingFigure(const Figure& figure) {
    const auto found = _activeIconHints.find(&figure);
    if (found == _activeIconHints.end()) return;
    if (auto* icon = found->second.Get()) icon->DeSpawn();
    // The entry goes together with the icon. If it stayed, the next Refill would despawn a pooled
    // object that may already be in use elsewhere.
    _activeIconHints.erase(found);
}

Vec3 FigureIconsHintController::IconPoint(const Figure& figure) const {
    // lowest() is needed here because min() for a float is a tiny positive number and would beat
    // negative positions. A figure without blocks would leave these seeds in the result, so
    // callers must pass one that has blocks, as Refill does.
    float maxX = std::numeric_limits<float>::lowest();
    float minY = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    for (const auto* block : figure.Blocks()) {
        const Vec3 position = block->Position();
        maxX = std::max(maxX, position.x);
        minY = std::min(minY, position.y);
        minZ = std::min(minZ, position.z);
    }
    const Vec3 s = figure.LocalScale();
    const float c = _gridSizeProvider.CellSize();
    // Half a cell, scaled with the figure, moves the point from block centres to the outer corner.
    // With cell size 1, scale 1 and blocks at x = 0 and 1, z = 0, the icon stands at x = 1.5, z =
    // -0.5.
    return Vec3(maxX + s.x * c / 2.0f, minY + s.y * _config.IconHintHeightOffset, minZ - s.z * c / 2.0f);
}

void FigureIconsHintController::Refill() {
    for (const auto& [figure, icon] : _activeIconHints) {
        if (auto* live = icon.Get()) live->DeSpawn();
    }
    _activeIconHints.clear();
    for (const Figure* figure : _figureQueue.ActiveQueueFigures()) {
        // Empty queue slots are skipped, and so are figures without blocks, whose front() could
        // not be read.
        if (!figure || figure->Blocks().empty()) continue;
        const ReliefType relief = figure->Blocks().front()->ReliefType();
        const bool building = IsBuilding(relief);
        ResourceType resource = ResourceType::None;
        if (!building) {
            resource = ResourceCollector::GetResourceTypeByRelief(relief);
        } else if (const auto* data = _buildingsConfig.GetBuildingData(relief); data && !data->RecipeBook.empty()) {
            // A building is shown by the source relief of its first recipe. Without data or
            // recipes the resource stays None.
            resource = ResourceCollector::GetResourceTypeByRelief(data->RecipeBook.front().SourceReliefType);
        }
        ItemViewData<ResourceType> view;
        const auto sprite = _resourcesViewsConfig.TryGetItemViewData(resource, view) ? ResourceIconSprite(view.Icon) : nullptr;
        FigureView* figureView = _boardView.ViewOf(*figure);
        // The icon point comes from the model, so the view has to stand where the model stands
        // before the icon is hung under it. Otherwise the next Sync would carry the icon off by
        // the difference.
        if (figureView) figureView->Sync();
        auto& icon = _poolsManager.Spawn<PoolableSpriteObject>(
            building ? _buildingFigureIconHintPrefab : _reliefFigureIconHintPrefab, IconPoint(*figure),
            _config.LookAtCameraConfig.LookAtCameraRotation, figureView ? &figureView->GetTransform() : nullptr);
        // Set even when no sprite was found, because a reused icon may still wear the one from its
        // last figure.
        if (auto* renderer = icon.GetSpriteRenderer()) renderer->SetSprite(sprite);
        _activeIconHints.emplace(figure, Ref<PoolableSpriteObject>(&icon));
    }
}

}  // namespace landrix
