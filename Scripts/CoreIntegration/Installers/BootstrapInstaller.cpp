/*
 * Sets up the container with the save data model, the save mediator and the game's own profile and
 * configuration sections. It registers bindings and uses none of them itself.
 */
#include "Scripts/CoreIntegration/Installers/BootstrapInstaller.h"

#include "Scripts/Common/ServerSaveDataModel.h"
#include "Scripts/CoreIntegration/Configs/ApplicationConfig.h"
#include "Scripts/CoreIntegration/Configs/FeaturesConfig.h"
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"
#include "Scripts/CoreIntegration/Saving/ProfilesMediator.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "core/Core/Extensions/CoreExtensions.h"

namespace landrix {

void BootstrapInstaller::InstallBindings(Container& container) {
    // One model under both its interfaces, made when first asked for.
    container.BindInterfacesTo<ServerSaveDataModel>().AsCached();
    // One mediator serves requests by its class and by its interfaces.
    container.BindInterfacesAndSelfTo<ProfilesMediator>().AsSingle();
    BindSections(container);
    BindConfigs(container);
}

void BootstrapInstaller::BindSections(Container& container) {
    // The sections bound in this installer also have their fields described in RegisterGameTypes,
    // so a new one is added in both places.
    CoreExtensions::BindProfileSection<PlayerProgressProfile>(container);
}

void BootstrapInstaller::BindConfigs(Container& container) {
    CoreExtensions::BindConfigSection<ApplicationConfig>(container);
    CoreExtensions::BindConfigSection<FeaturesConfig>(container);
}

}  // namespace landrix
