#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "core/Core/Utility/Pools/BaseMonoPoolable.h"
#include "core/Core/Utility/Pools/IMonoPoolSettingsProvider.h"
#include "core/Core/Utility/Pools/MonoPool.h"
#include "core/Core/Utility/Pools/MonoPoolSettings.h"
#include "engine/di/IDisposable.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"

namespace landrix {

class Container;

// One growing pool per template, made on first use, for the scene objects of a module that come
// and go often. Each template's root holds a BaseMonoPoolable (or a subclass). The manager makes
// its root object "[MonoPoolsManager]" in the active scene when it is made; the templates must
// outlive it. One per module container, which disposes it at the module's end.
class MonoPoolsManager : public IDisposable {
public:
    LANDRIX_INTERFACES(IDisposable);

    static constexpr MonoPoolSettings DefaultMemoryPoolSettings{4, 32, PoolExpandMethod::Double};

    MonoPoolsManager();
    ~MonoPoolsManager() override;
    MonoPoolsManager(const MonoPoolsManager&) = delete;
    MonoPoolsManager& operator=(const MonoPoolsManager&) = delete;

    void Construct(Container& container, IMonoPoolSettingsProvider* settingsProvider);

    // An item placed under the parent keeping its local position and rotation (without a parent it
    // stays under its pool's root).
    template <class T>
    T& Spawn(const Prefab& prefab, Transform* parent) {
        return Cast<T>(prefab, GetPoolForPrefab(prefab).Spawn({}, {}, parent, true));
    }
    // An item at the world position and rotation, placed under the parent keeping them.
    template <class T>
    T& Spawn(const Prefab& prefab, Vec3 position, Quaternion rotation, Transform* parent) {
        return Cast<T>(prefab, GetPoolForPrefab(prefab).Spawn(position, rotation, parent, false));
    }

    // Makes the template's pool, with its initial items, unless it exists.
    void TryPreparePoolForPrefab(const Prefab& prefab) { GetPoolForPrefab(prefab); }

    // Returns an item to the template's pool; an item of another pool goes back to its own, and one
    // no pool spawned is handled as by DeSpawn.
    void Despawn(const Prefab& prefab, BaseMonoPoolable& item);

    // Destroys every resting item and the pools' roots; spawned items are left to their scene.
    void Dispose() override;

    // The template's pool, or null before its first use.
    const MonoPool* FindPool(const Prefab& prefab) const;
    GameObject* PoolsRoot() const { return _poolsRoot.Get(); }

private:
    MonoPool& GetPoolForPrefab(const Prefab& prefab);

    template <class T>
    static T& Cast(const Prefab& prefab, BaseMonoPoolable& item) {
        if (auto* typed = dynamic_cast<T*>(&item)) return *typed;
        item.DeSpawn();
        throw std::logic_error("Template '" + prefab.Name() + "' has no component of type " + TypeName<T>());
    }

    Container* _container = nullptr;
    IMonoPoolSettingsProvider* _settingsProvider = nullptr;
    Ref<GameObject> _poolsRoot;
    std::unordered_map<const Prefab*, std::shared_ptr<MonoPool>> _poolsDict;
};

}  // namespace landrix
