#pragma once

#include <memory>

#include "core/Core/App/Audio/Config/AudioConfig.h"
#include "engine/di/MonoInstaller.h"

namespace landrix {

// The framework's settings installer of the bootstrap scene: binds the audio configuration asset
// it holds as the one AudioConfig, for the audio service and the sound components.
class CoreSettingsInstaller : public MonoInstaller {
public:
    // Scene content.
    std::shared_ptr<AudioConfig> _audioConfig;

    void InstallBindings(Container& container) override;
};

}  // namespace landrix
