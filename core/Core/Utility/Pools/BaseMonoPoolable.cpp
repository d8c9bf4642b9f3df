/*
 * Keeps _spawned in step with the pool's calls; DeSpawn and OnDestroy read it to decide whether
 * the pool still counts the item as out.
 */
#include "core/Core/Utility/Pools/BaseMonoPoolable.h"

#include "core/Core/Utility/Pools/MonoPool.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"

namespace landrix {

void BaseMonoPoolable::OnSpawned(MonoPool&) {
    // Raised before the hook, so a DeSpawn made inside the hook reaches the pool instead of being
    // ignored.
    _spawned = true;
    OnSpawnedInternal();
}

void BaseMonoPoolable::OnDeSpawned() {
    _spawned = false;
    OnDeSpawnedInternal();
}

void BaseMonoPoolable::DeSpawn() {
    if (_spawned) {
        if (auto pool = _pool.lock()) {
            pool->Despawn(*this);
            return;
        }
        _spawned = false;
        Object::Destroy(&GetGameObject());
        return;
    }
    if (_madeByPool) return;
    Log::Error("DeSpawn of " + Name() + ", which no pool spawned: it is destroyed", this);
    Object::Destroy(&GetGameObject());
}

void BaseMonoPoolable::OnDestroy() {
    // A resting item is not in the active count, so its destruction must not lower it.
    if (!_spawned) return;
    _spawned = false;
    if (auto pool = _pool.lock()) pool->Forget(*this);
}

}  // namespace landrix
