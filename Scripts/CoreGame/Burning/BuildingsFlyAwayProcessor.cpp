#include "Scripts/CoreGame/Burning/BuildingsFlyAwayProcessor.h"

#include "Scripts/CoreGame/Buildings/ParachuteView.h"

namespace landrix {

Task<> BuildingsFlyAwayProcessor::ProcessBuildingFlyAwayAsync(Block& buildingBlock,
                                                              CancellationToken cancellationToken) {
    ParachuteView parachute(buildingBlock.Position(), buildingBlock.Rotation());
    if (const auto* data = _parachuteViewConfig.TryGetParachuteViewData(buildingBlock.ReliefType())) {
        parachute.Initialize(data->Mesh);
    }
    parachute.Carry(buildingBlock);
    auto flight = parachute.FlyAway(cancellationToken, _parachuteViewConfig, _random);
    co_await flight;
    buildingBlock.Destroy();
}

}  // namespace landrix
