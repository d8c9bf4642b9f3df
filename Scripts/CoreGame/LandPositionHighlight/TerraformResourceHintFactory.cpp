/*
 * Turns a world position and a recipe into a resource icon in UI space. The icon prefab's pool is
 * prepared by Initialize; each request then takes an image from it, places it under the hints
 * container, picks the sprite for the recipe's source land and notifies subscribers. The factory
 * keeps no record of the icons it hands out.
 */
#include "Scripts/CoreGame/LandPositionHighlight/TerraformResourceHintFactory.h"

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"
#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"
#include "Scripts/CoreGame/LandPositionHighlight/IResourceHintsParent.h"
#include "Scripts/CoreIntegration/Widgets/PoolableImage.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace landrix {

TerraformResourceHintFactory::TerraformResourceHintFactory(const BuildingsConfig& config,
                                                           const BoardHintTemplates& templates,
                                                           const WorldToUIConverter& worldToUIConverter,
                                                           const IResourceHintsParent& hintsParent,
                                                           MonoPoolsManager& poolsManager,
                                                           const ResourcesViewsConfig& resourcesViewsConfig,
                                                           SpriteLoader spriteLoader)
    : _config(config),
      _templates(templates),
      _worldToUIConverter(worldToUIConverter),
      _hintsParent(hintsParent),
      _poolsManager(poolsManager),
      _resourcesViewsConfig(resourcesViewsConfig),
      _spriteLoader(std::move(spriteLoader)) {}

void TerraformResourceHintFactory::Initialize() {
    _poolsManager.TryPreparePoolForPrefab(_templates.ResourceHint());
}

PoolableImage* TerraformResourceHintFactory::CreateHintView(Vec3 blockPosition, const Recipe& terraformRecipe) {
    Transform* container = _hintsParent.ComboHintsContainer();
    // Checked before spawning, so no image leaves the pool without a parent to hold it.
    if (!container) return nullptr;
    // The offset is added before the conversion, so it is in world units, not UI units.
    const Vec3 uiPosition = _worldToUIConverter.WorldToUIPosition(blockPosition + _config.ResourceHintViewOffset);
    auto& hint = _poolsManager.Spawn<PoolableImage>(_templates.ResourceHint(), uiPosition, Quaternion::identity, container);
    // Overrides whatever scale the prefab or an earlier use left on the image.
    hint.GetTransform().SetLocalScale(Vec3::one);
    ItemViewData<ResourceType> icon;
    const ResourceType resource = ResourceCollector::GetResourceTypeByRelief(terraformRecipe.SourceReliefType);
    if (Image* image = hint.GetImage()) {
        // The icon's key is read only when the lookup succeeded and a loader was given. Otherwise
        // the null sprite replaces the one from an earlier use.
        image->SetSprite(_resourcesViewsConfig.TryGetItemViewData(resource, icon) && _spriteLoader ? _spriteLoader(icon.Icon) : nullptr);
    }
    // Runs before the return, so subscribers see the hint before the caller does.
    _hintShown.Invoke(hint);
    return &hint;
}

}  // namespace landrix
