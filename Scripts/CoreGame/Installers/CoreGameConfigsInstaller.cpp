/*
 * Hands the settings blocks of one content object to the level's container as ready instances,
 * each bound by its config type, so level classes can ask for just the one they need.
 */
#include "Scripts/CoreGame/Installers/CoreGameConfigsInstaller.h"

#include <stdexcept>

#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "engine/di/Container.h"

namespace landrix {

void CoreGameConfigsInstaller::InstallBindings(Container& container) {
    // Checked before the first Bind, so a level without content fails here with nothing bound by
    // this installer.
    if (!_content) throw std::logic_error("The level's configuration installer has no content");
    container.Bind<QueueConfig>().FromInstance(_content->Queue);
    container.Bind<FiguresConfig>().FromInstance(_content->Figures);
    container.Bind<ReliefsConfig>().FromInstance(_content->Reliefs);
    container.Bind<LinesComboConfig>().FromInstance(_content->LinesCombo);
    container.Bind<UIGameCoreConfig>().FromInstance(_content->UIGameCore);
    container.Bind<CollectBlockInBuildingConfig>().FromInstance(_content->CollectBlockInBuilding);
    container.Bind<BurningCellsConfig>().FromInstance(_content->BurningCells);
    container.Bind<ParachuteViewConfig>().FromInstance(_content->ParachuteView);
}

}  // namespace landrix
