#pragma once

#include <vector>

#include "Scripts/CoreGame/StackelQueue/BuildingInStep.h"
#include "Scripts/CoreGame/StackelQueue/FiguresInStep.h"
#include "Scripts/CoreGame/StackelQueue/ReliefInStep.h"

namespace landrix {

// One figure of a level's queue, as weighted choices. A step with buildings deals a building figure
// (a building from Buildings in a shape from FiguresForBuildings; Figures and Reliefs are ignored);
// any other step deals a land figure (a shape from Figures in a land kind from Reliefs).
struct BoardStep {
    std::vector<FiguresInStep> Figures;
    std::vector<ReliefInStep> Reliefs;
    std::vector<FiguresInStep> FiguresForBuildings;
    std::vector<BuildingInStep> Buildings;

    bool IsBuildingStep() const { return !Buildings.empty(); }
};

}  // namespace landrix
