#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/GameObject.h"

namespace landrix {

class Transform;

// A template object: a code-built factory that fills a fresh root object with components and
// children. Every instance is built anew; templates are compared by identity (their address).
// Templates are registered by key in the asset catalog, as `Prefab` entries.
class Prefab {
public:
    using Factory = std::function<void(GameObject& root)>;

    Prefab(std::string name, Factory factory) : _name(std::move(name)), _factory(std::move(factory)) {}

    const std::string& Name() const { return _name; }

    // A new root named after the template, filled by the factory and put under the parent (or
    // into the scene being built, else the active scene) with the local placement the factory
    // gave it; then awoken and enabled, when active, before this returns. A factory that throws
    // leaves nothing behind and the error reaches the caller.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    // The same, placed at the world position and rotation, then put under the parent keeping them.
    GameObject& Instantiate(Vec3 position, Quaternion rotation, Transform* parent = nullptr) const;

private:
    GameObject& Build(Transform* parent, const std::function<void(GameObject&)>& place) const;

    std::string _name;
    Factory _factory;
};

inline GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    return prefab.Instantiate(parent);
}
inline GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
    return prefab.Instantiate(position, rotation, parent);
}

// The instance's component T (on its root); a template without one is a wiring error: the instance
// is destroyed at the end of the frame and std::logic_error is thrown.
template <class T>
T& Instantiate(const Prefab& prefab, Transform* parent = nullptr) {
    GameObject& instance = prefab.Instantiate(parent);
    if (auto* component = instance.GetComponent<T>()) return *component;
    Object::Destroy(&instance);
    throw std::logic_error("Template '" + prefab.Name() + "' has no component of type " + TypeName<T>());
}

}  // namespace landrix
