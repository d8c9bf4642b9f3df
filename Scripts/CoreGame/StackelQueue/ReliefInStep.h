#pragma once

#include "Scripts/CoreGame/Relief/ReliefType.h"

namespace landrix {

// A land kind a step may deal, and its weight.
struct ReliefInStep {
    ReliefType Relief = ReliefType::None;
    int Weight = 0;
};

}  // namespace landrix
