#pragma once

#include <optional>
#include <vector>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Buildings/ILandedBuildingsInfoProvider.h"
#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/GameResources/ICollectedResourceProvider.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "simulation/BoardModel.h"

namespace landrix::simulation {

// A tray figure and the cell its first block lands on.
struct TrayMove {
    Figure* figure = nullptr;
    Vec2Int cell;
};

// The search player over a live board: every tray figure first, then the best place of each other
// tray figure after it (BoardModel), taking the most goal progress, then the most cells left
// empty, then the tightest packing; a first move that leaves another tray figure no place comes
// last.
class SearchPlayer {
public:
    // Everything given must outlive the player.
    SearchPlayer(const StackelGridArea& grid, const ILandedBuildingsInfoProvider& landedBuildings,
                 const ICollectedResourceProvider& collected, const LevelGoalData& goal,
                 const BuildingsConfig& buildings);

    // Null when no tray figure fits anywhere.
    std::optional<TrayMove> Choose(const std::vector<Figure*>& tray) const;

    // The cells the figure's blocks take with its first block on `cell`.
    static std::vector<Vec2Int> CellsOf(const Figure& figure, Vec2Int cell);
    // Lands the figure with its first block on the cell, as a release over that cell does; false
    // when the grid refuses it.
    static bool Land(StackelGridArea& grid, Figure& figure, Vec2Int cell);

private:
    BoardModel Model() const;

    const StackelGridArea& _grid;
    const ILandedBuildingsInfoProvider& _landedBuildings;
    const ICollectedResourceProvider& _collected;
    const LevelGoalData& _goal;
    const BuildingsConfig& _buildings;
};

}  // namespace landrix::simulation
