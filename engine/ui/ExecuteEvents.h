#pragma once

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {

// Delivery of pointer events to handler components.
namespace ExecuteEvents {

// The handlers of type T on the object, active and enabled ones only.
template <class T>
std::vector<T*> Handlers(const GameObject& object) {
    std::vector<T*> handlers;
    for (auto* component : object.GetComponents<Component>()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<T*>(component)) handlers.push_back(handler);
    }
    return handlers;
}

inline GameObject* ParentOf(const GameObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

// The object, from `object` up through its parents, that handles T; null when none does.
template <class T>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* node = object; node; node = ParentOf(*node)) {
        if (!Handlers<T>(*node).empty()) return node;
    }
    return nullptr;
}

// Calls every handler of type T on the object; false when it has none.
template <class T>
bool Execute(GameObject* object, const std::function<void(T&)>& call) {
    if (!object) return false;
    const auto handlers = Handlers<T>(*object);
    for (auto* handler : handlers) call(*handler);
    return !handlers.empty();
}

// Executes on the first object up the hierarchy that handles T; returns it, or null.
template <class T>
GameObject* ExecuteHierarchy(GameObject* object, const std::function<void(T&)>& call) {
    GameObject* target = GetEventHandler<T>(object);
    Execute<T>(target, call);
    return target;
}

}  // namespace ExecuteEvents
}  // namespace landrix
