#pragma once

#include "Scripts/CoreGame/GameResources/ResourceType.h"
#include "Scripts/CoreGame/Relief/ReliefType.h"

namespace landrix::ReliefTypeExtension {

// The resource a land kind yields: plain food, forest wood, mountains stone, river water. False for
// None and every building.
constexpr bool TryGetResourceType(ReliefType reliefType, ResourceType& resourceType) {
    switch (reliefType) {
        case ReliefType::Plain:
            resourceType = ResourceType::Food;
            return true;
        case ReliefType::Forest:
            resourceType = ResourceType::Wood;
            return true;
        case ReliefType::Mountains:
            resourceType = ResourceType::Stone;
            return true;
        case ReliefType::River:
            resourceType = ResourceType::Water;
            return true;
        default:
            return false;
    }
}

// The mapped resource, or None.
constexpr ResourceType GetResourceType(ReliefType reliefType) {
    ResourceType resource = ResourceType::None;
    TryGetResourceType(reliefType, resource);
    return resource;
}

}  // namespace landrix::ReliefTypeExtension
