#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreGame/StackelQueue/BoardStep.h"

namespace landrix {

// A named, reusable run of board steps; levels list the collections their queue is made of.
struct BoardStepsCollectionConfig {
    std::string Name;
    std::vector<BoardStep> Steps;
};

}  // namespace landrix
