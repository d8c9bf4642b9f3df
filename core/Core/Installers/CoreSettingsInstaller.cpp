/*
 * Hands the scene's audio configuration to the container, refusing a missing one with a
 * logic_error before the pointer is dereferenced.
 */
#include "core/Core/Installers/CoreSettingsInstaller.h"

#include <stdexcept>

#include "engine/di/Container.h"

namespace landrix {

void CoreSettingsInstaller::InstallBindings(Container& container) {
    if (!_audioConfig) throw std::logic_error("CoreSettingsInstaller has no audio configuration: set _audioConfig");
    container.Bind<AudioConfig>().FromInstance(*_audioConfig).AsSingle();
}

}  // namespace landrix
