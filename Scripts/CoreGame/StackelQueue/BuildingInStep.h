#pragma once

#include "Scripts/CoreGame/Relief/ReliefType.h"

namespace landrix {

// A building a step may deal, and its weight. Count is a note for level designers; the queue does
// not read it.
struct BuildingInStep {
    landrix::ReliefType ReliefType = ReliefType::None;
    int Count = 0;
    int Weight = 0;
};

}  // namespace landrix
