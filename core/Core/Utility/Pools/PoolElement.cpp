/*
 * Returns an element through the pool that made it; without a pool nothing happens.
 */
#include "core/Core/Utility/Pools/PoolElement.h"

#include "engine/scene/GameObject.h"

namespace landrix {

void PoolElement::Destroy() {
    if (_pool) _pool->ReturnToPool(GetGameObject());
}

}  // namespace landrix
