#pragma once

#include <string>

#include "Scripts/CoreGame/Relief/ReliefType.h"

namespace landrix {

// The parachute's look for one building kind: the catalog key of its mesh.
struct ParachuteViewData {
    landrix::ReliefType ReliefType = ReliefType::None;
    std::string Mesh;
};

}  // namespace landrix
