#pragma once

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/Configs/UIGameCoreConfig.h"
#include "Scripts/CoreGame/Figures/FiguresConfig.h"
#include "Scripts/CoreGame/Relief/ReliefsConfig.h"
#include "Scripts/CoreGame/StackelQueue/QueueConfig.h"

namespace landrix {

// The board content of the game, as shipped in the assets: figures, buildings, land meshes, tray
// settings, screen settings and the levels with their board steps.
struct CoreGameContent {
    FiguresConfig Figures;
    BuildingsConfig Buildings;
    ReliefsConfig Reliefs;
    QueueConfig Queue;
    UIGameCoreConfig UIGameCore;
    LevelsConfig Levels;
};

}  // namespace landrix
