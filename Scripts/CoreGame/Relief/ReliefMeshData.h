#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/Relief/ReliefType.h"

namespace landrix {

// The looks of one land kind, as catalog keys of meshes: the plain boxes a land figure wears in the
// tray, and the relief meshes it wears on the board.
struct ReliefMeshData {
    landrix::ReliefType ReliefType = ReliefType::None;
    std::vector<std::string> BoxMeshes;
    std::vector<std::string> ReliefMeshes;
};

}  // namespace landrix
