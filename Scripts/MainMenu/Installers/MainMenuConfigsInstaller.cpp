/*
 * Binds the installer's two config members as ready instances, for the controller and gesture
 * classes that take them in Construct.
 */
#include "Scripts/MainMenu/Installers/MainMenuConfigsInstaller.h"

#include "engine/di/Container.h"

namespace landrix {

void MainMenuConfigsInstaller::InstallBindings(Container& container) {
    container.Bind<MapsConfig>().FromInstance(_mapsConfig);
    container.Bind<CameraControlsConfig>().FromInstance(_cameraControlsConfig);
}

}  // namespace landrix
