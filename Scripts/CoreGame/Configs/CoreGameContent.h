#pragma once

#include <cstddef>
#include <set>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingConfig.h"
#include "Scripts/CoreGame/Buildings/ParachuteViewConfig.h"
#include "Scripts/CoreGame/Burning/BurningCellsConfig.h"
#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreGame/Configs/UIGameCoreConfig.h"
#include "Scripts/CoreGame/Figures/FiguresConfig.h"
#include "Scripts/CoreGame/Relief/ReliefsConfig.h"
#include "Scripts/CoreGame/Rewards/LinesComboConfig.h"
#include "Scripts/CoreGame/StackelQueue/QueueConfig.h"

namespace landrix {

// The board content of the game, as shipped in the assets: figures, buildings, land meshes, tray
// settings, screen settings, resource icons, the levels with their board steps, and the turn's rewards and
// animations.
struct CoreGameContent {
    FiguresConfig Figures;
    BuildingsConfig Buildings;
    ReliefsConfig Reliefs;
    QueueConfig Queue;
    UIGameCoreConfig UIGameCore;
    ResourcesViewsConfig ResourcesViews;
    LevelsConfig Levels;
    LinesComboConfig LinesCombo;
    CollectBlockInBuildingConfig CollectBlockInBuilding;
    BurningCellsConfig BurningCells;
    ParachuteViewConfig ParachuteView;

    // The levels that must not be played: each whose own entry, or a step collection it deals,
    // failed to read or to validate; every level when content they all share did.
    std::set<std::size_t> BrokenLevels;

    bool IsLevelPlayable(std::size_t levelIndex) const {
        return levelIndex < Levels.Levels.size() && BrokenLevels.count(levelIndex) == 0;
    }
};

}  // namespace landrix
