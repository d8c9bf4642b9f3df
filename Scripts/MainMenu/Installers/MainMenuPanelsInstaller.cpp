/*
 * Registers the menu's two panels under the same game parent, each with its own loading option.
 */
#include "Scripts/MainMenu/Installers/MainMenuPanelsInstaller.h"

#include "Scripts/MainMenu/UI/LevelStartPopup.h"
#include "Scripts/MainMenu/UI/MainMenuScreen.h"
#include "core/Core/Extensions/CoreExtensions.h"

namespace landrix {

void MainMenuPanelsInstaller::InstallBindings(Container& container) {
    CoreExtensions::BindPanel<MainMenuScreen>(container, _mainMenuScreen, PanelParentType::Game,
                                              PanelOptions::ShowAtStart);
    // MainMenuModuleController takes a loader for this popup and awaits LoadPanel, so it can cope
    // with a load that takes time.
    CoreExtensions::BindPanel<LevelStartPopup>(container, _levelStartPopup, PanelParentType::Game,
                                               PanelOptions::AsyncLoad);
}

}  // namespace landrix
