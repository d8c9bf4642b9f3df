#pragma once

#include "Scripts/CoreGame/Relief/ReliefType.h"

namespace landrix {

// What a building consumes: one land kind, and the resource units credited per consumed cell.
struct Recipe {
    ReliefType SourceReliefType = ReliefType::None;
    float ExchangeRate = 0.0f;
};

}  // namespace landrix
