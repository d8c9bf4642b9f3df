#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingConfig.h"

namespace landrix {

// Animates consumed land into the building that consumed it. The configuration must outlive it.
class CollectBlockInBuildingProcessor {
public:
    explicit CollectBlockInBuildingProcessor(const CollectBlockInBuildingConfig& config) : _config(config) {}

    // The blocks (already off the grid) hop and fly together, without stagger, into the point by
    // where the building stands now; each is destroyed when it arrives. The task ends when the last
    // one has, at once without blocks; cancellation stops them where they stand, quietly.
    Task<> CollectBlocksInBuildingAsync(const Block& buildingBlock, const std::vector<Block*>& blocks,
                                        CancellationToken cancellationToken) const;

private:
    const CollectBlockInBuildingConfig& _config;
};

}  // namespace landrix
