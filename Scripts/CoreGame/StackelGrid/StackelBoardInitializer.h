#pragma once

#include <vector>

#include "Scripts/CoreGame/Configs/LevelsConfig.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Figures/FiguresConfig.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"

namespace landrix {

// Fills the grid with the level's starting land and buildings, once, at level start.
class StackelBoardInitializer {
public:
    // Everything given must outlive the initializer.
    StackelBoardInitializer(const StackelGridSizeProvider& gridSizeProvider, StackelGridArea& gridArea,
                            Figure::Factory& figureFactory, const FiguresConfig& figuresConfig,
                            const LevelsConfig& levelsConfig, const CoreModuleArguments& moduleArguments);

    // Lands the layout of the level the module was started with. A level index outside the level
    // list throws std::out_of_range.
    void Initialize();

    // Every entry that is not None becomes a one-block figure of that relief (landed look, not
    // draggable) whose block is added to cell (i mod W, i div W), raising BlockLanded, in index
    // order. Entries beyond the board are logged and left out.
    void FillBoardWithBlocks(const std::vector<ReliefType>& reliefs, const FigureTemplate& singleBlockPrefab);

private:
    const StackelGridSizeProvider& _gridSizeProvider;
    StackelGridArea& _gridArea;
    Figure::Factory& _figureFactory;
    const FiguresConfig& _figuresConfig;
    const LevelsConfig& _levelsConfig;
    const CoreModuleArguments& _moduleArguments;
};

}  // namespace landrix
