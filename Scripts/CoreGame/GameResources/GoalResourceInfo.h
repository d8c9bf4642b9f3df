#pragma once

#include "Scripts/CoreGame/GameResources/ResourceType.h"

namespace landrix {

// One resource a level asks for, and how much of it.
struct GoalResourceInfo {
    ResourceType Type = ResourceType::None;
    int Count = 0;
};

}  // namespace landrix
