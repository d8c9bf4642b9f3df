/*
 * Binds five scene assets into the container, each as an existing instance under its own type. A
 * null asset throws instead, so a broken scene shows up at installation and not at first use.
 */
#include "Scripts/CoreIntegration/Installers/BootstrapConfigsInstaller.h"

#include <string>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsFlyAnimationManagerConfig.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerException.h"

namespace landrix {
namespace {

template <class T>
void BindAsset(Container& container, T* asset, const char* name) {
    if (!asset) throw ContainerException(std::string("BootstrapConfigsInstaller: the asset ") + name + " is not set");
    container.Bind<T>().FromInstance(*asset);
}

}  // namespace

// The assets are checked in this order, so the exception names the first missing one, with those
// before it already bound.
void BootstrapConfigsInstaller::InstallBindings(Container& container) {
    BindAsset(container, _levelsConfig, "LevelsConfig");
    BindAsset(container, _buildingsConfig, "BuildingsConfig");
    BindAsset(container, _currenciesViewsConfig, "CurrenciesViewsConfig");
    BindAsset(container, _resourcesViewsConfig, "ResourcesViewsConfig");
    BindAsset(container, _resourceWidgetsFlyAnimationManagerConfig, "ResourceWidgetsFlyAnimationManagerConfig");
}

}  // namespace landrix
