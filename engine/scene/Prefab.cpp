/*
 * Instances are created, filled and placed inside one build scope, so activation waits until the
 * object is complete.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace landrix {

GameObject& Prefab::Build(Transform* parent, const std::function<void(GameObject&)>& place) const {
    auto& manager = SceneManager::Main();
    GameObject* root = nullptr;
    try {
        SceneManager::BuildScope scope(manager, 0);
        root = &GameObject::Create(_name, parent);
        _factory(*root);
        place(*root);
    } catch (...) {
        // The half-built root dies before pending activation runs, so its queued entry reads null
        // and is skipped. In a nested build the outer one keeps the queue.
        if (root) manager.DestroyNow(*root);
        if (manager._buildDepth == 0) manager.RunPendingActivation();
        throw;
    }
    return *root;
}

GameObject& Prefab::Instantiate(Transform* parent) const {
    return Build(parent, [](GameObject&) {});
}

GameObject& Prefab::Instantiate(Vec3 position, Quaternion rotation, Transform* parent) const {
    return Build(parent,
                 [&](GameObject& root) { root.GetTransform().SetPositionAndRotation(position, rotation); });
}

}  // namespace landrix
