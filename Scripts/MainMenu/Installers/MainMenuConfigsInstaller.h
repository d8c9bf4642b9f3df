#pragma once

#include "Scripts/MainMenu/Camera/CameraControlsConfig.h"
#include "Scripts/MainMenu/Map/MapsConfig.h"
#include "engine/di/Installer.h"

namespace landrix {

// The menu's configuration assets: the maps and the camera's gesture and focus tuning.
class MainMenuConfigsInstaller final : public Installer {
public:
    MapsConfig _mapsConfig;
    CameraControlsConfig _cameraControlsConfig;

    void InstallBindings(Container& container) override;
};

}  // namespace landrix
