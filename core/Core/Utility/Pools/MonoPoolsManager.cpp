/*
 * Keys each pool by its template's address, so two templates with the same name still get separate
 * pools. A missing pool is made on demand under the shared root with the container and settings
 * known at that moment, which is why Construct belongs before the first spawn.
 */
#include "core/Core/Utility/Pools/MonoPoolsManager.h"

#include "engine/scene/Transform.h"

namespace landrix {

MonoPoolsManager::MonoPoolsManager() : _poolsRoot(&GameObject::Create("[MonoPoolsManager]")) {}

MonoPoolsManager::~MonoPoolsManager() {
    Dispose();
}

void MonoPoolsManager::Construct(Container& container, IMonoPoolSettingsProvider* settingsProvider) {
    _container = &container;
    _settingsProvider = settingsProvider;
}

MonoPool& MonoPoolsManager::GetPoolForPrefab(const Prefab& prefab) {
    if (auto it = _poolsDict.find(&prefab); it != _poolsDict.end()) return *it->second;
    // Dispose leaves the root null, so a later request for a new pool throws here.
    if (!_poolsRoot) throw std::logic_error("The pools manager has been disposed");
    const MonoPoolSettings settings =
        _settingsProvider ? _settingsProvider->GetSettingsOrDefault(prefab, DefaultMemoryPoolSettings)
                          : DefaultMemoryPoolSettings;
    auto factory = std::make_unique<MonoPoolFactory>(_container, prefab, _poolsRoot->GetTransform());
    auto pool = MonoPool::Create(settings, std::move(factory));
    return *_poolsDict.emplace(&prefab, std::move(pool)).first->second;
}

void MonoPoolsManager::Despawn(const Prefab& prefab, BaseMonoPoolable& item) {
    auto it = _poolsDict.find(&prefab);
    // SourcePool is null for an item that is not spawned, so a repeated return falls through to
    // DeSpawn, which ignores it.
    if (it != _poolsDict.end() && item.SourcePool() == it->second.get()) {
        it->second->Despawn(item);
        return;
    }
    item.DeSpawn();
}

const MonoPool* MonoPoolsManager::FindPool(const Prefab& prefab) const {
    auto it = _poolsDict.find(&prefab);
    return it == _poolsDict.end() ? nullptr : it->second.get();
}

void MonoPoolsManager::Dispose() {
    // The local map releases the pools when this method returns. Items still out then find their
    // pool gone, and their DeSpawn destroys them.
    auto pools = std::move(_poolsDict);
    _poolsDict.clear();
    for (auto& [prefab, pool] : pools) pool->Dispose();
    if (auto* root = _poolsRoot.Get()) Object::Destroy(root);
    // The destructor calls Dispose again; with the map empty and the root null, that call does
    // nothing.
    _poolsRoot = nullptr;
}

}  // namespace landrix
