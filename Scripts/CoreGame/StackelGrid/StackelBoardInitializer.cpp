/*
 * Builds the starting board from the chosen level's flat list of reliefs. The level is looked up
 * by the module's start index, its declared size is compared with the real grid, and each used
 * entry becomes a figure made from the SingleBlock prefab, whose first block is added to the grid.
 * Configuration mistakes are logged, and only a missing prefab stops the filling.
 */
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"

#include <fmt/format.h>

#include "engine/app/Log.h"

namespace landrix {

StackelBoardInitializer::StackelBoardInitializer(const StackelGridSizeProvider& gridSizeProvider,
                                                 StackelGridArea& gridArea, Figure::Factory& figureFactory,
                                                 const FiguresConfig& figuresConfig,
                                                 const LevelsConfig& levelsConfig,
                                                 const CoreModuleArguments& moduleArguments)
    : _gridSizeProvider(gridSizeProvider),
      _gridArea(gridArea),
      _figureFactory(figureFactory),
      _figuresConfig(figuresConfig),
      _levelsConfig(levelsConfig),
      _moduleArguments(moduleArguments) {}

void StackelBoardInitializer::Initialize() {
    const int index = _moduleArguments.LevelIndexToStart();
    // A negative index turns into a huge unsigned value in the cast, so at() throws for it too.
    const auto& level = _levelsConfig.Levels.at(static_cast<std::size_t>(index));
    const Vec2Int cells = _gridSizeProvider.CellsCount();
    // A mismatch does not stop the filling, but cells follow the board's width: with a layout 5
    // wide on a board 6 wide, entry 5 lands at (5,0), not (0,1).
    if (level.BoardSize != cells) {
        Log::Error(fmt::format("Levels[{0}].BoardSize: the layout is {1}x{2} but the board has {3}x{4} cells",
                               index, level.BoardSize.x, level.BoardSize.y, cells.x, cells.y));
    }
    const auto* singleBlock = _figuresConfig.GetFigureData(FigureType::SingleBlock);
    if (singleBlock == nullptr) {
        Log::Error(fmt::format(
            "Levels[{0}].BoardMatrix: FiguresConfig has no SingleBlock figure to build the board with",
            index));
        return;
    }
    FillBoardWithBlocks(level.BoardMatrix, singleBlock->Prefab);
}

void StackelBoardInitializer::FillBoardWithBlocks(const std::vector<ReliefType>& reliefs,
                                                  const FigureTemplate& singleBlockPrefab) {
    const Vec2Int cells = _gridSizeProvider.CellsCount();
    const std::size_t capacity = static_cast<std::size_t>(cells.x) * static_cast<std::size_t>(cells.y);
    if (reliefs.size() > capacity) {
        Log::Error(fmt::format("The board layout has {0} cells; the {1} beyond the board's {2} are left out",
                               reliefs.size(), reliefs.size() - capacity, capacity));
    }
    for (std::size_t i = 0; i < reliefs.size() && i < capacity; ++i) {
        // An empty entry is skipped but still uses up its index, so later entries keep their
        // cells.
        if (reliefs[i] == ReliefType::None) continue;
        auto& figure = _figureFactory.Create(singleBlockPrefab, reliefs[i], false, false);
        if (figure.Blocks().empty()) continue;
        // Row by row from row 0: on a board 8 wide, entry 19 goes to column 3, row 2.
        const Vec2Int cell(static_cast<int>(i) % cells.x, static_cast<int>(i) / cells.x);
        _gridArea.AddBlock(cell, *figure.Blocks()[0]);
    }
}

}  // namespace landrix
