#pragma once

#include "core/Utilities/Random/IRandom.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/Buildings/ParachuteViewConfig.h"

namespace landrix {

// Carries away buildings that consumed land (already off the grid) under a parachute. The
// configuration and the random source (which picks each flight's direction) must outlive it.
class BuildingsFlyAwayProcessor {
public:
    BuildingsFlyAwayProcessor(const ParachuteViewConfig& parachuteViewConfig, IRandom& random)
        : _parachuteViewConfig(parachuteViewConfig), _random(random) {}

    // The building rises and flies off the screen, then is destroyed. Cancellation stops the flight
    // where it stands, quietly; the building is destroyed all the same.
    Task<> ProcessBuildingFlyAwayAsync(Block& buildingBlock, CancellationToken cancellationToken);

private:
    const ParachuteViewConfig& _parachuteViewConfig;
    IRandom& _random;
};

}  // namespace landrix
