#pragma once

#include <memory>
#include <vector>

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "core/Core/Utility/Pools/MonoPoolFactory.h"
#include "core/Core/Utility/Pools/MonoPoolSettings.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

// The pool of one template: resting items on a stack (the last returned is handed out first),
// grown by doubling when none is left, trimmed to the maximum size on return. Destroyed items are
// dropped, never handed out. Made through Create, which makes the initial items at once.
class MonoPool : public std::enable_shared_from_this<MonoPool> {
public:
    static std::shared_ptr<MonoPool> Create(MonoPoolSettings settings,
                                            std::unique_ptr<MonoPoolFactory> factory);

    // Takes a resting item, places it and activates it. Unless updateOnlyParent, the world position
    // and rotation are set first; a parent takes the item keeping its world placement, or its local
    // placement with updateOnlyParent; without a parent it stays under the pool's root.
    BaseMonoPoolable& Spawn(Vec3 position, Quaternion rotation, Transform* parent, bool updateOnlyParent);
    // Takes back an item this pool spawned; anything else is left alone.
    void Despawn(BaseMonoPoolable& item);
    // Destroys the resting items; spawned ones are left to their scene.
    void Dispose();

    int NumActive() const { return _activeCount; }
    int NumInactive() const;
    int NumTotal() const { return NumActive() + NumInactive(); }
    Transform* OriginalParent() const { return _factory->Root(); }

private:
    MonoPool(MonoPoolSettings settings, std::unique_ptr<MonoPoolFactory> factory);
    friend class BaseMonoPoolable;

    void Expand(int count);
    void DestroyItem(BaseMonoPoolable& item);
    void DropDead();
    // Destroyed, or marked for destruction this frame: never handed out again.
    static bool IsDead(const Ref<BaseMonoPoolable>& item);
    // An item destroyed while spawned.
    void Forget(BaseMonoPoolable& item);

    MonoPoolSettings _settings;
    std::unique_ptr<MonoPoolFactory> _factory;
    std::vector<Ref<BaseMonoPoolable>> _inactive;  // the top is the back
    int _activeCount = 0;
};

}  // namespace landrix
