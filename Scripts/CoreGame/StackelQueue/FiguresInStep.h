#pragma once

#include <vector>

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "Scripts/CoreGame/StackelQueue/FigureRotateData.h"
#include "core/Utilities/Random/IRandom.h"
#include "engine/math/Quaternion.h"

namespace landrix {

// A figure shape a step may deal, its weight, and the turns it may come in.
struct FiguresInStep {
    FigureType Figure = FigureType::None;
    int Weight = 0;
    std::vector<FigureRotateData> RotationSettings;

    // The identity when there are no rotation settings (no draw); otherwise one setting chosen by
    // weight and turned into that many degrees about the vertical axis. Settings whose weights sum
    // to 0 throw the weighted choice's error.
    Quaternion GetRotation(IRandom& random) const;
};

}  // namespace landrix
