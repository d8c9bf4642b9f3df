#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingProcessor.h"
#include "Scripts/CoreGame/Buildings/TerraformMap.h"
#include "Scripts/CoreGame/Buildings/TerraformingMaker.h"
#include "Scripts/CoreGame/Burning/BuildingsFlyAwayProcessor.h"
#include "Scripts/CoreGame/Burning/BurningCellsProcessor.h"
#include "Scripts/CoreGame/Rewards/LinesComboProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FigureLandResult.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "Scripts/CoreIntegration/Configs/FeaturesConfig.h"

namespace landrix {

// Resolves the board after each landing. Everything that changes the board, the resources, the
// wallet or analytics happens before ProcessField first waits: filled lines are found on the board
// as landed, buildings consume land (credited at once) and leave with it, filled lines are paid
// for, and, when burning is on, their land leaves the grid too. Only the animations run on after.
// Everything given must outlive the processor; cancel the level's token before destroying them.
class FieldProcessor {
public:
    FieldProcessor(LinesComboProcessor& linesComboProcessor, const StackelGridSizeProvider& gridSizeProvider,
                   StackelGridArea& gridArea, TerraformingMaker& terraformingMaker,
                   const FeaturesConfig& featuresConfig,
                   const CollectBlockInBuildingProcessor& collectBlockInBuildingProcessor,
                   const BurningCellsProcessor& burningCellsProcessor,
                   BuildingsFlyAwayProcessor& buildingsFlyAwayProcessor);
    FieldProcessor(const FieldProcessor&) = delete;
    FieldProcessor& operator=(const FieldProcessor&) = delete;

    // Resolves the starting board once it is filled: its buildings consume the land in their reach
    // (credited) and leave with it at once, without animation.
    void Initialize();

    // One turn. The task ends when the turn's animations have; cancellation ends it quietly (the
    // burning animation is then skipped, everything done before stays done).
    Task<> ProcessField(FigureLandResult result, CancellationToken cancellationToken);

    // The filled rows among those the landing touched, ascending, and the cells of their land to
    // burn (row after row, columns ascending); whether any row holds land. Building cells never burn.
    bool TryGetRowsCombosBlocks(const FigureLandResult& result, std::vector<int>& rowsIndexes,
                                std::vector<Vec2Int>& rowsCellsToBurn) const;
    // The same for columns; each column's cells go from the near edge (row H - 1) to row 0.
    bool TryGetColumnsCombosBlocks(const FigureLandResult& result, std::vector<int>& columnsIndexes,
                                   std::vector<Vec2Int>& columnsCellsToBurn) const;
    void GetCellsToBurnByRow(const std::vector<int>& rowsIndexes, std::vector<Vec2Int>& cells) const;
    void GetCellsToBurnByColumn(const std::vector<int>& columnsIndexes, std::vector<Vec2Int>& cells) const;

    // The filled lines' events, hints and the turn's one reward: per direction when only one has
    // land to burn (at its lowest-numbered line), for the sum at the board centre when both have.
    // Adds the hint tasks to the list; returns the number of filled lines of both directions.
    int ProcessCombos(CancellationToken cancellationToken, bool hasRowCombos, bool hasColumnCombos,
                      std::vector<Task<>>& fieldProcessingTasks, const std::vector<int>& rowsIndexes,
                      const std::vector<int>& columnsIndexes);

    // The burning animation of blocks already taken off the grid.
    Task<> ProcessBurningLinesAsync(const std::vector<Block*>& blocks, CancellationToken cancellationToken) const;

private:
    // Takes the building in the cell off the grid; null, and nothing taken, when the cell holds no
    // building.
    Block* TakeBuilding(Vec2Int cell);
    // Takes the blocks of the cells off the grid (raising BlockRemoved), skipping empty cells.
    void ExtractBlocks(const std::vector<Vec2Int>& cells, std::vector<Block*>& blocks);

    LinesComboProcessor& _linesComboProcessor;
    const StackelGridSizeProvider& _gridSizeProvider;
    StackelGridArea& _gridArea;
    TerraformingMaker& _terraformingMaker;
    const FeaturesConfig& _featuresConfig;
    const CollectBlockInBuildingProcessor& _collectBlockInBuildingProcessor;
    const BurningCellsProcessor& _burningCellsProcessor;
    BuildingsFlyAwayProcessor& _buildingsFlyAwayProcessor;
    // Scratch of the synchronous part of a turn, reused by every turn.
    TerraformMap _terraformMap;
    std::vector<Block*> _collectedBlocks;
    std::vector<Vec2Int> _rowsCellsToBurn;
    std::vector<Vec2Int> _columnsCellsToBurn;
};

}  // namespace landrix
