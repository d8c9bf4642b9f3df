#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "engine/assets/AssetCatalog.h"

namespace landrix {

// Reads the board content from its JSON assets in the catalog:
//   CoreGame/FiguresConfig.json, CoreGame/BuildingsConfig.json, CoreGame/ReliefsConfig.json,
//   CoreGame/QueueConfig.json, CoreGame/UIGameCoreConfig.json, CoreGame/ResourcesViewsConfig.json,
//   CoreGame/LevelsConfig.json,
//   CoreGame/BoardSteps/{name}.json for every step collection a level names, and the turn's
//   CoreGame/LinesComboConfig.json, CoreGame/CollectBlockInBuildingConfig.json,
//   CoreGame/BurningCellsConfig.json and CoreGame/ParachuteViewConfig.json.
// docs/board-content.md describes the files.
class CoreGameContentReader {
public:
    // Reads every asset, links each level to the step collections it names, validates the whole
    // (CoreGameContentValidator) and logs every problem as an error. Nothing in the files can make
    // it throw: each problem is one message in `errors` that names the asset and the field
    // ("CoreGame/LevelsConfig.json: Levels[3].Rewards[0].Count: ..."), and what could not be read
    // keeps its default. A problem is fatal for the content that holds it, no further: levels are
    // read one by one, so a fault in one level, or in a step collection, leaves only the levels that
    // hold or deal it unplayable (BrokenLevels); a fault in an asset every level shares (figures,
    // buildings, meshes, tray, screen and turn settings, the level list's own fields) leaves them
    // all unplayable. A broken level is not validated further.
    static CoreGameContent Load(const AssetCatalog& catalog, std::vector<std::string>& errors);
};

}  // namespace landrix
