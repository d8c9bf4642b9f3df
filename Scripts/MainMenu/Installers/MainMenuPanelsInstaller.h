#pragma once

#include "engine/assets/CatalogRef.h"
#include "engine/di/MonoInstaller.h"

namespace landrix {

// The menu's panels: its screen, shown when the module starts, and the level-start popup, loaded
// when it is first opened.
class MainMenuPanelsInstaller final : public MonoInstaller {
public:
    // Scene content.
    CatalogRef _mainMenuScreen;
    CatalogRef _levelStartPopup;

    void InstallBindings(Container& container) override;
};

}  // namespace landrix
