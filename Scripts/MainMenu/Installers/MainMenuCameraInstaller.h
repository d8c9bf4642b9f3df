#pragma once

#include "engine/di/MonoInstaller.h"

namespace landrix {

class CameraPositionController;
class CameraZoomController;

// The map camera's controllers: the scene's position and zoom controllers and a focus controller.
class MainMenuCameraInstaller final : public MonoInstaller {
public:
    // Scene content.
    CameraPositionController* _cameraPositionController = nullptr;
    CameraZoomController* _cameraZoomController = nullptr;

    void InstallBindings(Container& container) override;
};

}  // namespace landrix
