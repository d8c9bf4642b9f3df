#pragma once

#include <string>

#include "Scripts/CoreGame/GameResources/ResourceType.h"

namespace landrix {

// The recipe picture of one resource, as catalog keys of sprites: the building that makes it, the
// land it consumes and the resource itself.
struct ResourceViewConfigInfo {
    landrix::ResourceType ResourceType = ResourceType::None;
    std::string BuildingSprite;
    std::string BlockSprite;
    std::string ResourceSprite;
};

}  // namespace landrix
