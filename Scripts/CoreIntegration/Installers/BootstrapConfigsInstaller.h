#pragma once

#include "engine/di/Installer.h"

namespace landrix {

class CurrenciesViewsConfig;
class ResourcesViewsConfig;
struct BuildingsConfig;
struct LevelsConfig;
struct ResourceWidgetsFlyAnimationManagerConfig;

// The bootstrap scene's configuration installer: the game content every module reads, bound once
// in the root container, each under its own class. The assets are the scene's and outlive it.
class BootstrapConfigsInstaller : public Installer {
public:
    LevelsConfig* _levelsConfig = nullptr;
    BuildingsConfig* _buildingsConfig = nullptr;
    CurrenciesViewsConfig* _currenciesViewsConfig = nullptr;
    ResourcesViewsConfig* _resourcesViewsConfig = nullptr;
    ResourceWidgetsFlyAnimationManagerConfig* _resourceWidgetsFlyAnimationManagerConfig = nullptr;

    // A missing asset is a broken bootstrap scene: it throws, naming the asset.
    void InstallBindings(Container& container) override;
};

}  // namespace landrix
