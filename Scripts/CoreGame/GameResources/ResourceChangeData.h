#pragma once

#include "engine/math/Decimal.h"
#include "engine/math/Vec3.h"
#include "Scripts/CoreGame/GameResources/ResourceType.h"

namespace landrix {

// One credit of a resource: the resource's total after it, and the board position it came from.
struct ResourceChangeData {
    landrix::ResourceType ResourceType = ResourceType::None;
    Decimal NewValue;
    Vec3 SourceWorldPosition;
};

}  // namespace landrix
