#pragma once

#include <string>

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "engine/math/Quaternion.h"

namespace landrix {

// One figure of a level's sequence: its shape, its relief (a land kind or a building) and its turn.
struct QueueElement {
    landrix::FigureType FigureType = FigureType::None;
    landrix::ReliefType ReliefType = ReliefType::None;
    Quaternion Rotation;

    // "{shape}, {relief}".
    std::string ToString() const;
};

}  // namespace landrix
