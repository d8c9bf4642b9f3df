/*
 * Binds the scene's position and zoom controllers as existing instances and leaves the focus
 * controller for the container to create as a single object.
 */
#include "Scripts/MainMenu/Installers/MainMenuCameraInstaller.h"

#include <stdexcept>

#include "Scripts/MainMenu/Camera/CameraControlsConfig.h"
#include "Scripts/MainMenu/Camera/CameraFocusController.h"
#include "Scripts/MainMenu/Camera/CameraPositionController.h"
#include "Scripts/MainMenu/Camera/CameraZoomController.h"
#include "engine/di/Container.h"

namespace landrix {

void MainMenuCameraInstaller::InstallBindings(Container& container) {
    // Both pointers are dereferenced below, so a scene with an unset reference stops here with a
    // clear message.
    if (!_cameraPositionController || !_cameraZoomController) {
        throw std::logic_error("The menu scene's camera installer lacks its controllers");
    }
    container.Bind<CameraPositionController>().FromInstance(*_cameraPositionController);
    container.Bind<CameraZoomController>().FromInstance(*_cameraZoomController);
    container.Bind<CameraFocusController>().AsSingle();
}

}  // namespace landrix
