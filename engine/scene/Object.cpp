/*
 * Ties a scene object's life to the handles and cancellation tokens given out for it, and passes
 * requests to destroy or keep it on to the running SceneManager.
 */
#include "engine/scene/Object.h"

#include <atomic>
#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {
std::atomic<int> s_nextInstanceId{1};

SceneManager& RequireManager() {
    auto* manager = SceneManager::TryMain();
    if (!manager) throw std::logic_error("No SceneManager runs: create one before destroying scene objects.");
    return *manager;
}
}  // namespace

Object::Object() : _life(std::make_shared<detail::ObjectLife>()), _instanceId(s_nextInstanceId++) {
    _life->object = this;
}

Object::~Object() {
    MarkDead();
}

void Object::MarkDead() {
    // The life record is cleared before the cancellation, so a handler that runs during Cancel
    // already reads null from its Refs.
    _life->object = nullptr;
    if (_destroySource) _destroySource->Cancel();
}

CancellationToken Object::GetCancellationTokenOnDestroy() {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        // A token first requested after the object was marked dead starts out cancelled, since
        // MarkDead had no source to cancel then.
        if (!_life->object) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

void Object::Destroy(Object* object) {
    if (!object) return;
    RequireManager().QueueDestroy(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object) return;
    auto* gameObject = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) gameObject = &component->GetGameObject();
    if (!gameObject) return;
    // A child is owned by its parent's list, so it can't change scenes without leaving that
    // parent.
    if (gameObject->GetTransform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root game objects or components on them.", gameObject);
        return;
    }
    RequireManager().MoveToDontDestroyOnLoad(*gameObject);
}

}  // namespace landrix
