#pragma once

#include "engine/di/MonoInstaller.h"

namespace landrix {

// The game's installer of the bootstrap scene: its game-state model for the backend, the save
// mediator, and its own profile and configuration sections, in the root container.
class BootstrapInstaller : public MonoInstaller {
public:
    void InstallBindings(Container& container) override;

private:
    static void BindSections(Container& container);
    static void BindConfigs(Container& container);
};

}  // namespace landrix
