#include "core/Core/Installers/CoreInstaller.h"

#include <stdexcept>

#include "core/Core/BaseApp.h"
#include "core/Core/Extensions/SceneSearch.h"

namespace landrix {

void CoreInstaller::InstallBindings(Container& container) {
    BindApplication(container);
    BindSharedObjects(container);
}

void CoreInstaller::BindApplication(Container& container) {
    auto* app = SceneSearch::FindFirstInActiveScene<BaseApp>();
    if (!app) throw std::runtime_error("There is no BaseApp in the active scene: the application object is missing");
    container.QueueForInject(*app);
    container.Bind<BaseApp>().To<InterfacesOf<BaseApp>, BaseApp>().FromInstance(*app);
    app->BindUnderOwnClass(container);
}

void CoreInstaller::BindSharedObjects(Container& container) {
    (void)container;
}

}  // namespace landrix
