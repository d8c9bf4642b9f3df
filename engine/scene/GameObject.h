#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace landrix {

class Scene;
class Transform;

// An object of a scene: a name, a tag, a layer, an active flag, a transform and components.
// It is owned by its parent, or by its scene when it is a root; children and components die
// with it. Every game object has exactly one transform, its first component.
class GameObject final : public Object {
public:
    static constexpr int LayerCount = 32;

    // A new active object: a root of the scene being built (inside a scene builder or template
    // factory), else of the active scene; or, given a parent, its parent's last child.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with the name in the loaded scenes; "A/B/C" is a path from a root.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    Transform& GetTransform() const { return *_transform; }
    Scene GetScene() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activation awakes and enables the components of every object it makes active in the
    // hierarchy; deactivation disables them.
    void SetActive(bool active);

    int Layer() const { return _layer; }
    // 0 to 31; anything else is logged and ignored.
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    // Adds a component built from the arguments; on an active object it is awoken and enabled
    // at once (outside a build). Adding a transform type replaces the object's transform,
    // keeping its placement and children (and returns the transform when it has that type already).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object's components first, then its descendants' depth-first, in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object's components first, then its ancestors'.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

private:
    friend class Transform;
    friend class SceneManager;

    explicit GameObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    Transform& ReplaceTransform(std::unique_ptr<Transform> transform);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    int _sceneHandle = 0;  // the owning scene, kept on roots only
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        if (auto* existing = dynamic_cast<T*>(_transform)) return *existing;
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        ReplaceTransform(std::move(component));
        return added;
    } else {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !_activeInHierarchy) return;
    for (const auto& component : _components) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (const auto& child : _children) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* node = this; node; node = node->_parent) {
        if (!includeInactive && !node->_activeInHierarchy) continue;
        if (auto* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace landrix
