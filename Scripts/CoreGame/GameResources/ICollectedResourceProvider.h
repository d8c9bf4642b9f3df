#pragma once

#include "engine/math/Decimal.h"
#include "engine/reactive/Observable.h"
#include "Scripts/CoreGame/GameResources/ResourceChangeData.h"

namespace landrix {

// The level's resource progress as the goal widgets read it.
class ICollectedResourceProvider {
public:
    virtual ~ICollectedResourceProvider() = default;

    // Every credit, published synchronously inside it.
    virtual Observable<ResourceChangeData> ResourceChanged() const = 0;
    // The amount collected in this level; 0 for a resource never credited.
    virtual Decimal GetResourceProgress(ResourceType resourceType) const = 0;
};

}  // namespace landrix
