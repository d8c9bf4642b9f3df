#pragma once

#include "core/Utilities/Random/IRandom.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/Buildings/ParachuteViewConfig.h"

#include <vector>

namespace landrix {

class ParachuteView;

// Carries away buildings that consumed land (already off the grid) under a parachute. The
// configuration and the random source (which picks each flight's direction) must outlive it.
class BuildingsFlyAwayProcessor {
public:
    BuildingsFlyAwayProcessor(const ParachuteViewConfig& parachuteViewConfig, IRandom& random)
        : _parachuteViewConfig(parachuteViewConfig), _random(random) {}

    // The building rises and flies off the screen, then is destroyed. Cancellation stops the flight
    // where it stands, quietly; the building is destroyed all the same.
    Task<> ProcessBuildingFlyAwayAsync(Block& buildingBlock, CancellationToken cancellationToken);

    // The parachutes in the air, oldest first: what the board's view draws.
    const std::vector<const ParachuteView*>& Flying() const { return _flying; }

private:
    const ParachuteViewConfig& _parachuteViewConfig;
    IRandom& _random;
    std::vector<const ParachuteView*> _flying;
};

}  // namespace landrix
