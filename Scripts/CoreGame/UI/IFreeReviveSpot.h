#pragma once

#include "engine/async/Task.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix {

// The free revive's spot: completes with whether the player earned the revive. The advertised
// spot takes its place once the game shows ads; until then a free revive is granted at once.
class IFreeReviveSpot {
public:
    virtual ~IFreeReviveSpot() = default;
    virtual Task<bool> Call() = 0;
};

class GrantedFreeReviveSpot final : public IFreeReviveSpot {
public:
    LANDRIX_INTERFACES(IFreeReviveSpot);
    Task<bool> Call() override { co_return true; }
};

}  // namespace landrix
