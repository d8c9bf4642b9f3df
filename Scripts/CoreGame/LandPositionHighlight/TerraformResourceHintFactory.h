#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Scripts/CoreGame/Buildings/Recipe.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Event.h"

namespace landrix {

class BoardHintTemplates;
class MonoPoolsManager;
class PoolableImage;
class ResourcesViewsConfig;
class Sprite;
class WorldToUIConverter;
struct BuildingsConfig;
class IResourceHintsParent;

// Makes the resource icons of the board's hints: a pooled UI image over a world point, in the HUD,
// showing the resource a recipe's land yields.
class TerraformResourceHintFactory {
public:
    using SpriteLoader = std::function<std::shared_ptr<const Sprite>(const std::string& key)>;

    // Everything given must outlive the factory; the loader turns an icon's key into its sprite.
    TerraformResourceHintFactory(const BuildingsConfig& config, const BoardHintTemplates& templates,
                                 const WorldToUIConverter& worldToUIConverter, const IResourceHintsParent& hintsParent,
                                 MonoPoolsManager& poolsManager, const ResourcesViewsConfig& resourcesViewsConfig,
                                 SpriteLoader spriteLoader);

    void Initialize();
    // The icon at the UI point of the world position plus the configured offset; null while the HUD
    // has no container for it.
    PoolableImage* CreateHintView(Vec3 blockPosition, const Recipe& terraformRecipe);
    // After each icon has been placed and dressed, so the HUD can follow hints without polling.
    const Event<PoolableImage&>& HintShown() const { return _hintShown; }

private:
    const BuildingsConfig& _config;
    const BoardHintTemplates& _templates;
    const WorldToUIConverter& _worldToUIConverter;
    const IResourceHintsParent& _hintsParent;
    MonoPoolsManager& _poolsManager;
    const ResourcesViewsConfig& _resourcesViewsConfig;
    SpriteLoader _spriteLoader;
    Event<PoolableImage&> _hintShown;
};

}  // namespace landrix
