#pragma once

#include <vector>

#include "engine/di/IDisposable.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/Subscription.h"
#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Buildings/ILandedBuildingsInfoProvider.h"
#include "Scripts/CoreGame/Buildings/TerraformMap.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"

namespace landrix {

// Works out which land the buildings consume. It records every block that lands (and every
// building cell with its reach) from the grid's events, and one pass per turn checks what landed
// since the last pass: a building cell consumes the matching land in its reach, and land consumes
// into the first-landed building whose recorded reach holds it. Each consumed cell is credited to
// the collector during the pass; removing what was consumed is the turn resolution's business.
// The grid, the configuration and the collector must outlive it.
class TerraformingMaker final : public ILandedBuildingsInfoProvider, public IDisposable {
public:
    LANDRIX_INTERFACES(ILandedBuildingsInfoProvider, IDisposable);

    TerraformingMaker(StackelGridArea& gridArea, const BuildingsConfig& buildingsConfig,
                      ResourceCollector& resourceCollector);
    TerraformingMaker(const TerraformingMaker&) = delete;
    TerraformingMaker& operator=(const TerraformingMaker&) = delete;

    // The pass over the blocks landed since the last one, in landing order; fills the map and
    // forgets those blocks. A land cell is credited once in a pass, to its first consumer, even
    // where several building cells reach it (it is still listed under each of them, so each
    // leaves).
    void TryTerraformField(TerraformMap& terraformBlocksByBuildings);

    const std::vector<LandedBuildingInfo>& LandedBuildings() const override { return _landedBuildings; }

    // Stops listening to the grid and forgets the blocks landed since the last pass.
    void Dispose() override;

private:
    struct CheckBuildingStruct {
        const landrix::Recipe* Recipe;
        const std::vector<Vec2Int>* AffectedCoords;
        Vec2Int BuildingBlockCoords;
    };
    struct Candidate {
        Vec2Int Cell;
        const landrix::Recipe* Recipe;
    };

    void OnBlockLanded(const BlockLandedInfo& info);
    void OnBlockRemoved(Block& block);

    void CheckBuilding(const BlockLandedInfo& info, TerraformMap& map);
    void CheckLand(const BlockLandedInfo& info, TerraformMap& map);
    // Adds a candidate cell to the building's reach and, when it holds land one of the recipes takes,
    // to the candidates.
    void ScanCell(const BuildingData& data, Vec2Int cell, std::vector<Vec2Int>& affected);
    // Lists the cell under the building and credits it unless this pass credited it already.
    void Consume(Vec2Int buildingCell, Vec2Int cell, const Recipe& recipe, TerraformMap& map);

    StackelGridArea& _gridArea;
    const BuildingsConfig& _buildingsConfig;
    ResourceCollector& _resourceCollector;
    std::vector<LandedBuildingInfo> _landedBuildings;
    std::vector<BlockLandedInfo> _landedBlocksCache;
    // Scratch lists, reused by every pass.
    std::vector<BlockLandedInfo> _walkCache;
    std::vector<CheckBuildingStruct> _buildsToCheckCache;
    std::vector<Candidate> _blocksForTerraformingCache;
    std::vector<Vec2Int> _affectedCache;
    std::vector<Vec2Int> _creditedCells;
    Subscription _blockLandedSubscription;
    Subscription _blockRemovedSubscription;
};

}  // namespace landrix
