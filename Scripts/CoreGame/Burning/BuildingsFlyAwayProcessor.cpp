/*
 * Runs a building's flight as a coroutine whose frame owns the parachute: it lists the parachute
 * for drawing, waits for the flight and then destroys the block. Flights may overlap, each with
 * its own frame.
 */
#include "Scripts/CoreGame/Burning/BuildingsFlyAwayProcessor.h"

#include <algorithm>

#include "Scripts/CoreGame/Buildings/ParachuteView.h"

namespace landrix {

Task<> BuildingsFlyAwayProcessor::ProcessBuildingFlyAwayAsync(Block& buildingBlock,
                                                              CancellationToken cancellationToken) {
    ParachuteView parachute(buildingBlock.Position(), buildingBlock.Rotation());
    if (const auto* data = _parachuteViewConfig.TryGetParachuteViewData(buildingBlock.ReliefType())) {
        parachute.Initialize(data->Mesh);
    }
    parachute.Carry(buildingBlock);
    // Listed while the flight's frame lives, however it ends.
    struct Listed {
        std::vector<const ParachuteView*>& list;
        const ParachuteView* parachute;
        Listed(std::vector<const ParachuteView*>& list, const ParachuteView* parachute) : list(list), parachute(parachute) {
            list.push_back(parachute);
        }
        // Removes by value, as flights may end in another order than they began. Declared after
        // the parachute, this guard is destroyed first, so the pointer leaves the list while the
        // parachute still exists.
        ~Listed() { list.erase(std::remove(list.begin(), list.end(), parachute), list.end()); }
    } listed(_flying, &parachute);
    auto flight = parachute.FlyAway(cancellationToken, _parachuteViewConfig, _random);
    co_await flight;
    buildingBlock.Destroy();
}

}  // namespace landrix
