#pragma once

#include "engine/di/MonoInstaller.h"

namespace landrix {

class MetaMapCameraStateProvider;

// The menu module's controller, map factory, UI converter, gestures, camera state, pools and
// debug entries.
class MainMenuInstaller final : public MonoInstaller {
public:
    // Scene content.
    MetaMapCameraStateProvider* _cameraStateProvider = nullptr;

    void InstallBindings(Container& container) override;

private:
    void BindUtils(Container& container);
    void BindGestureControls(Container& container);
    void BindCameraComponents(Container& container);
    void BindCheats(Container& container);
};

}  // namespace landrix
