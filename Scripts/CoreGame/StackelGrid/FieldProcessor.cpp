/*
 * Turns a landing into grid changes, rewards and animation tasks. Filled lines are noted as cell
 * lists before the buildings pull their land out, so the later extraction picks up only what the
 * buildings left in those cells. Blocks travel as raw pointers from the grid into lists handed to
 * the animation processors, and tasks gather in two groups: collecting, awaited first, and
 * everything else, awaited together afterwards. The starting board takes a shorter path that
 * destroys the consumed blocks directly.
 */
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"

#include "engine/async/WhenAll.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"

namespace landrix {

FieldProcessor::FieldProcessor(LinesComboProcessor& linesComboProcessor,
                               const StackelGridSizeProvider& gridSizeProvider, StackelGridArea& gridArea,
                               TerraformingMaker& terraformingMaker, const FeaturesConfig& featuresConfig,
                               const CollectBlockInBuildingProcessor& collectBlockInBuildingProcessor,
                               const BurningCellsProcessor& burningCellsProcessor,
                               BuildingsFlyAwayProcessor& buildingsFlyAwayProcessor)
    : _linesComboProcessor(linesComboProcessor),
      _gridSizeProvider(gridSizeProvider),
      _gridArea(gridArea),
      _terraformingMaker(terraformingMaker),
      _featuresConfig(featuresConfig),
      _collectBlockInBuildingProcessor(collectBlockInBuildingProcessor),
      _burningCellsProcessor(burningCellsProcessor),
      _buildingsFlyAwayProcessor(buildingsFlyAwayProcessor) {}

void FieldProcessor::Initialize() {
    // The map is a member shared with ProcessField, so it is emptied before and after use and no
    // entry of an earlier pass is handled twice.
    _terraformMap.Clear();
    _terraformingMaker.TryTerraformField(_terraformMap);
    for (const auto& entry : _terraformMap) {
        Block* building = TakeBuilding(entry.BuildingCell);
        // An entry whose cell no longer holds a building is dropped whole: its land stays in the
        // grid too.
        if (!building) continue;
        ExtractBlocks(entry.ConsumedCells, _collectedBlocks);
        // The list keeps these stale pointers until ExtractBlocks clears it for its next use;
        // nothing may read it in between.
        for (auto* block : _collectedBlocks) block->Destroy();
        building->Destroy();
    }
    _terraformMap.Clear();
}

// The landing result is taken by value because a coroutine can outlive its caller's argument; the
// copy lives in the coroutine's frame.
Task<> FieldProcessor::ProcessField(FigureLandResult result, CancellationToken cancellationToken) {
    const bool isBurningEnabled = _featuresConfig.IsBurningFilledLinesEnabled;
    std::vector<int> rowsIndexes;
    std::vector<int> columnsIndexes;
    // Both searches must run before the terraforming below. Once a building and its land have
    // left, a row they helped to fill has gaps and would no longer count as a combo.
    const bool hasRowCombos = TryGetRowsCombosBlocks(result, rowsIndexes, _rowsCellsToBurn);
    const bool hasColumnCombos = TryGetColumnsCombosBlocks(result, columnsIndexes, _columnsCellsToBurn);

    std::vector<Task<>> collectionTasks;
    std::vector<Task<>> fieldProcessingTasks;
    _terraformMap.Clear();
    _terraformingMaker.TryTerraformField(_terraformMap);
    for (const auto& entry : _terraformMap) {
        // The building goes before its land, so listeners to its removal still find the consumed
        // blocks in their cells.
        Block* building = TakeBuilding(entry.BuildingCell);
        if (!building) continue;
        ExtractBlocks(entry.ConsumedCells, _collectedBlocks);
        // The same list is refilled for the next building, so the collecting call has to take what
        // it needs from it before returning.
        collectionTasks.push_back(
            _collectBlockInBuildingProcessor.CollectBlocksInBuildingAsync(*building, _collectedBlocks, cancellationToken));
        fieldProcessingTasks.push_back(
            _buildingsFlyAwayProcessor.ProcessBuildingFlyAwayAsync(*building, cancellationToken));
    }
    _terraformMap.Clear();

    // Rewards depend on the lines found above, not on what is left of them: a row whose land was
    // just consumed by a building is still paid for.
    const int total = ProcessCombos(cancellationToken, hasRowCombos, hasColumnCombos, fieldProcessingTasks,
                                    rowsIndexes, columnsIndexes);

    // The land of the filled lines leaves the grid now, with the consumed land, so that the board
    // the caller sees next is the board as it will be; only its burning plays later. A cell in a
    // filled row and a filled column goes with the row.
    const bool burns = total > 0 && isBurningEnabled;
    // These are locals, not scratch members, because the burning tasks receive them by reference;
    // the coroutine's frame keeps them alive until the last wait below.
    std::vector<Block*> rowsBlocksToBurn;
    std::vector<Block*> columnsBlocksToBurn;
    if (burns && hasRowCombos) ExtractBlocks(_rowsCellsToBurn, rowsBlocksToBurn);
    if (burns && hasColumnCombos) ExtractBlocks(_columnsCellsToBurn, columnsBlocksToBurn);

    if (!collectionTasks.empty()) {
        auto collections = WhenAll(collectionTasks);
        co_await collections;
    }
    // Checked after the wait because cancellation may have come during it; the burning tasks are
    // created only past this point, once the collecting has ended.
    if (cancellationToken.IsCancellationRequested()) co_return;

    if (burns && hasRowCombos) fieldProcessingTasks.push_back(ProcessBurningLinesAsync(rowsBlocksToBurn, cancellationToken));
    if (burns && hasColumnCombos) {
        fieldProcessingTasks.push_back(ProcessBurningLinesAsync(columnsBlocksToBurn, cancellationToken));
    }
    if (!fieldProcessingTasks.empty()) {
        auto rest = WhenAll(fieldProcessingTasks);
        co_await rest;
    }
}

// Only the rows the figure touched are searched, since a landing can complete no other. The result
// is false for a filled row made up of buildings alone, yet its index stays in rowsIndexes and
// counts toward the total.
bool FieldProcessor::TryGetRowsCombosBlocks(const FigureLandResult& result, std::vector<int>& rowsIndexes,
                                            std::vector<Vec2Int>& rowsCellsToBurn) const {
    rowsCellsToBurn.clear();
    if (_linesComboProcessor.TryGetLineCombosRowIndexes(result.MinRowIndexAffected, result.MaxRowIndexAffected,
                                                        rowsIndexes)) {
        GetCellsToBurnByRow(rowsIndexes, rowsCellsToBurn);
    }
    return !rowsCellsToBurn.empty();
}

bool FieldProcessor::TryGetColumnsCombosBlocks(const FigureLandResult& result, std::vector<int>& columnsIndexes,
                                               std::vector<Vec2Int>& columnsCellsToBurn) const {
    columnsCellsToBurn.clear();
    if (_linesComboProcessor.TryGetColumnCombosIndexes(result.MinColIndexAffected, result.MaxColIndexAffected,
                                                       columnsIndexes)) {
        GetCellsToBurnByColumn(columnsIndexes, columnsCellsToBurn);
    }
    return !columnsCellsToBurn.empty();
}

// Appends without clearing, so the caller empties the list first. With a width of 8, rows 2 and 5
// filled and one building in row 2, it adds 7 + 8 = 15 cells.
void FieldProcessor::GetCellsToBurnByRow(const std::vector<int>& rowsIndexes, std::vector<Vec2Int>& cells) const {
    const int width = _gridSizeProvider.CellsCount().x;
    for (const int row : rowsIndexes) {
        for (int x = 0; x < width; ++x) {
            const auto* block = _gridArea.GetBlockByIndex(x, row);
            if (block && IsLand(block->ReliefType())) cells.emplace_back(x, row);
        }
    }
}

void FieldProcessor::GetCellsToBurnByColumn(const std::vector<int>& columnsIndexes,
                                            std::vector<Vec2Int>& cells) const {
    const int height = _gridSizeProvider.CellsCount().y;
    for (const int column : columnsIndexes) {
        // The order of the cells carries through ExtractBlocks to the burning list. For column 1
        // on a board 3 high it is (1,2), (1,1), (1,0).
        for (int y = height - 1; y >= 0; --y) {
            const auto* block = _gridArea.GetBlockByIndex(column, y);
            if (block && IsLand(block->ReliefType())) cells.emplace_back(column, y);
        }
    }
}

int FieldProcessor::ProcessCombos(CancellationToken cancellationToken, bool hasRowCombos, bool hasColumnCombos,
                                  std::vector<Task<>>& fieldProcessingTasks, const std::vector<int>& rowsIndexes,
                                  const std::vector<int>& columnsIndexes) {
    // A direction shows its own hint and earns its own reward only when the other has no land to
    // burn. Two rows and one column, all with land, give one reward for 3 lines at the centre
    // instead of separate ones for 2 and 1.
    const bool showHint = hasRowCombos != hasColumnCombos;
    if (hasRowCombos) {
        Vec3 comboPosition;
        fieldProcessingTasks.push_back(
            _linesComboProcessor.ProcessRowCombosAsync(rowsIndexes, showHint, cancellationToken, comboPosition));
        // The position is filled in by the call above and read at once, before its task is
        // awaited.
        if (showHint) _linesComboProcessor.AddRewardByCombo(static_cast<int>(rowsIndexes.size()), comboPosition);
    }
    if (hasColumnCombos) {
        Vec3 comboPosition;
        fieldProcessingTasks.push_back(_linesComboProcessor.ProcessColumnCombosAsync(columnsIndexes, showHint,
                                                                                     cancellationToken, comboPosition));
        if (showHint) _linesComboProcessor.AddRewardByCombo(static_cast<int>(columnsIndexes.size()), comboPosition);
    }
    // Counts filled lines without land as well, so it can exceed the rewarded number: a row with
    // land crossing a column of buildings gives 2, while the reward is for 1.
    const int total = static_cast<int>(rowsIndexes.size() + columnsIndexes.size());
    if (hasRowCombos && hasColumnCombos) {
        const Vec3 center = _gridSizeProvider.GridCenter();
        fieldProcessingTasks.push_back(_linesComboProcessor.ShowComboHintViewAsync(center, total, cancellationToken));
        _linesComboProcessor.AddRewardByCombo(total, center);
    }
    return total;
}

// Not a coroutine itself: it passes the reference on and returns the task, so the list must
// outlive that task.
Task<> FieldProcessor::ProcessBurningLinesAsync(const std::vector<Block*>& blocks,
                                                CancellationToken cancellationToken) const {
    return _burningCellsProcessor.ProcessLineComboBurningCells(blocks, cancellationToken);
}

Block* FieldProcessor::TakeBuilding(Vec2Int cell) {
    // The pointer is fetched before the removal, which empties the cell and returns nothing.
    Block* building = _gridArea.GetBlockByIndex(cell);
    if (building == nullptr || !IsBuilding(building->ReliefType())) return nullptr;
    _gridArea.RemoveBlockAtIndex(cell);
    return building;
}

void FieldProcessor::ExtractBlocks(const std::vector<Vec2Int>& cells, std::vector<Block*>& blocks) {
    blocks.clear();
    for (auto* block : StackelGridAreaUtils::ExtractBlocksFromGrid(_gridArea, cells)) blocks.push_back(block);
}

}  // namespace landrix
