/*
 * Creates game objects, finds them by name or path, and changes their active state, layer and
 * components. An object owns its components, with the transform in the front slot, while
 * _transform is a plain pointer to that same entry. Changes that can affect the lifecycle are
 * passed on to the scene manager after the object's own fields are updated.
 */
#include "engine/scene/GameObject.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {
GameObject* FindActiveByName(const std::vector<GameObject*>& candidates, std::string_view name) {
    for (auto* candidate : candidates) {
        if (candidate->ActiveInHierarchy() && candidate->Name() == name) return candidate;
    }
    return nullptr;
}

// Searches depth first: a node is tested before its children, and a child's whole subtree before
// the next sibling.
GameObject* FindInTree(GameObject& node, std::string_view name) {
    if (node.ActiveInHierarchy() && node.Name() == name) return &node;
    Transform& transform = node.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (auto* found = FindInTree(transform.GetChild(i).GetGameObject(), name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    // The transform is wired up by hand because Attach would call on the scene manager, which this
    // constructor does not need.
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto& manager = SceneManager::Main();
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    // Taken before the move, since `owned` is empty once the manager has the object.
    GameObject& created = *owned;
    if (parent) {
        manager.AddChild(parent->GetGameObject(), std::move(owned));
    } else {
        manager.AddRoot(manager.CreationTarget(), std::move(owned));
    }
    // Runs after the object is linked in, because whether it is active in the hierarchy depends on
    // its parent.
    manager.RefreshActive(created);
    return created;
}

GameObject* GameObject::Find(std::string_view name) {
    auto* manager = SceneManager::TryMain();
    if (!manager) return nullptr;
    const bool isPath = name.find('/') != std::string_view::npos;
    for (int i = 0; i < manager->SceneCount(); ++i) {
        auto roots = manager->GetSceneAt(i).GetRootGameObjects();
        if (isPath) {
            const auto slash = name.find('/');
            // The path "A/B/C" splits into the root name "A" and the rest "B/C", which is resolved
            // from that root's transform. Only the first active root of that name is tried in each
            // scene.
            GameObject* root = FindActiveByName(roots, name.substr(0, slash));
            if (!root) continue;
            if (auto* found = root->GetTransform().Find(name.substr(slash + 1))) {
                if (found->GetGameObject().ActiveInHierarchy()) return &found->GetGameObject();
            }
            continue;
        }
        for (auto* root : roots) {
            if (auto* found = FindInTree(*root, name)) return found;
        }
    }
    return nullptr;
}

Scene GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->_parent) root = root->_parent;
    // The handle is read from the topmost ancestor, so a child's own _sceneHandle plays no part.
    return Scene(root->_sceneHandle);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    if (auto* manager = SceneManager::TryMain()) manager->RefreshActive(*this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]",
                   this);
        return;
    }
    _layer = layer;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->_gameObject = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    SceneManager::Main().ComponentAdded(*this);
    return attached;
}

Transform& GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
    Transform& old = *_transform;
    transform->_gameObject = this;
    transform->_localPosition = old._localPosition;
    transform->_localRotation = old._localRotation;
    transform->_localScale = old._localScale;
    Transform& replacement = *transform;
    // This assignment destroys the old transform, so its local values are copied beforehand and
    // `old` must not be touched afterwards. Pointers to it kept elsewhere are left dangling.
    _components.front() = std::move(transform);
    _transform = &replacement;
    // The children's cached world placement was built on the old transform; the new one starts
    // dirty, so its own MarkDirty would not reach them.
    for (const auto& child : _children) child->GetTransform().MarkDirty();
    return replacement;
}

}  // namespace landrix
