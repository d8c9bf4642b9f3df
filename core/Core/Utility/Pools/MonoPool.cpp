/*
 * Moves items between a stack of resting ones and a plain count of spawned ones. The pool keeps no
 * reference to an item that is out; the item carries a weak pointer to the pool and a spawned
 * flag, and returns are checked against these. Spawn grows the stack when it is empty, and Despawn
 * trims it.
 */
#include "core/Core/Utility/Pools/MonoPool.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

MonoPool::MonoPool(MonoPoolSettings settings, std::unique_ptr<MonoPoolFactory> factory)
    : _settings(settings), _factory(std::move(factory)) {}

std::shared_ptr<MonoPool> MonoPool::Create(MonoPoolSettings settings,
                                           std::unique_ptr<MonoPoolFactory> factory) {
    // The initial items are made only once the shared_ptr exists, because Expand stores
    // weak_from_this in each item and that would be empty inside the constructor.
    std::shared_ptr<MonoPool> pool(new MonoPool(settings, std::move(factory)));
    pool->Expand(settings.InitialSize);
    return pool;
}

int MonoPool::NumInactive() const {
    return static_cast<int>(
        std::count_if(_inactive.begin(), _inactive.end(), [](const auto& item) { return !IsDead(item); }));
}

bool MonoPool::IsDead(const Ref<BaseMonoPoolable>& item) {
    return !item || item->IsMarkedForDestruction() || item->GetGameObject().IsMarkedForDestruction();
}

void MonoPool::Expand(int count) {
    for (int i = 0; i < count; ++i) {
        BaseMonoPoolable& item = _factory->Create();
        item._pool = weak_from_this();
        item._madeByPool = true;
        item.GetGameObject().SetActive(false);
        item.OnCreated();
        _inactive.emplace_back(&item);
    }
}

void MonoPool::DropDead() {
    std::erase_if(_inactive, [](const auto& item) { return IsDead(item); });
}

BaseMonoPoolable& MonoPool::Spawn(Vec3 position, Quaternion rotation, Transform* parent,
                                  bool updateOnlyParent) {
    // Dead entries go first, so whatever is then at the back can be handed out.
    DropDead();
    if (_inactive.empty()) {
        const int total = NumTotal();
        // The stack is empty here, so the total is the active count: with 4 items out, 4 more are
        // made, and a pool with none makes 1.
        Expand(total > 0 ? total : 1);
    }
    BaseMonoPoolable& item = *_inactive.back().Get();
    _inactive.pop_back();
    Transform& transform = item.GetTransform();
    if (!updateOnlyParent) transform.SetPositionAndRotation(position, rotation);
    if (parent) transform.SetParent(parent, !updateOnlyParent);
    ++_activeCount;
    item.GetGameObject().SetActive(true);
    item.OnSpawned(*this);
    return item;
}

void MonoPool::Despawn(BaseMonoPoolable& item) {
    // A second return stops here, before the item could be stacked or counted twice.
    if (!item._spawned || item._pool.lock().get() != this) return;
    if (IsDead(Ref<BaseMonoPoolable>(&item))) {
        // Destroyed while it was out: told it is back, and gone from the pool at once.
        --_activeCount;
        item.OnDeSpawned();
        return;
    }
    _inactive.emplace_back(&item);
    --_activeCount;
    item.OnDeSpawned();
    item.GetGameObject().SetActive(false);
    Transform* root = OriginalParent();
    if (root && item.GetTransform().Parent() != root) item.GetTransform().SetParent(root, false);
    DropDead();
    // MaxSize limits resting items, not the total. With a limit of 32, a return that makes 33
    // destroys the one at the back, usually the item just returned.
    while (static_cast<int>(_inactive.size()) > _settings.MaxSize) {
        BaseMonoPoolable& surplus = *_inactive.back().Get();
        _inactive.pop_back();
        DestroyItem(surplus);
    }
}

void MonoPool::DestroyItem(BaseMonoPoolable& item) {
    item.OnDestroyed();
    Object::Destroy(&item.GetGameObject());
}

void MonoPool::Forget(BaseMonoPoolable&) {
    --_activeCount;
}

void MonoPool::Dispose() {
    // The stack is moved out first, so a hook that reaches back into the pool cannot change the
    // list being walked.
    auto resting = std::move(_inactive);
    _inactive.clear();
    for (auto& item : resting) {
        if (item) DestroyItem(*item);
    }
}

}  // namespace landrix
