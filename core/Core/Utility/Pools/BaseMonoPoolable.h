#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace landrix {

class MonoPool;

// The base of every component that MonoPoolsManager pools: one on the root of each template it
// pools. An item is made by its pool (resting: inactive, under the pool's root), spawned (active,
// wherever it was placed) and returned by DeSpawn; subclasses hook into each step.
class BaseMonoPoolable : public Component {
public:
    // When true, the pool has the module container inject every component of the item's object
    // (and its children) that was added with AddInjectedComponent, once, when the item is made.
    bool ShouldBeInjected() const { return PoolableShouldBeInjected(); }

    // Called by the pool.
    void OnCreated() { OnCreatedInternal(); }
    void OnSpawned(MonoPool& sourcePool);
    void OnDeSpawned();
    void OnDestroyed() { OnDestroyedInternal(); }

    // Hands the item back to the pool that spawned it. An item already returned is left alone; one
    // whose pool is gone is destroyed; one that no pool made is logged as an error and destroyed.
    void DeSpawn();

    bool IsSpawned() const { return _spawned; }
    // The pool that spawned it; null while it is not spawned.
    MonoPool* SourcePool() const { return _spawned ? _pool.lock().get() : nullptr; }

protected:
    virtual bool PoolableShouldBeInjected() const { return false; }
    virtual void OnCreatedInternal() {}
    virtual void OnSpawnedInternal() {}
    virtual void OnDeSpawnedInternal() {}
    virtual void OnDestroyedInternal() {}

    // An item destroyed while spawned leaves its pool's count; an override must call this one.
    void OnDestroy() override;

private:
    friend class MonoPool;

    std::weak_ptr<MonoPool> _pool;  // the pool that made it
    bool _madeByPool = false;
    bool _spawned = false;
};

}  // namespace landrix
