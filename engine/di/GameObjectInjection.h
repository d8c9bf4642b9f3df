#pragma once

// Injecting a whole object made from a template: the container calls Construct on every component
// of the object and its children that was added with AddInjectedComponent, parents first. Which
// types can be injected is recorded as they are added, so nothing registers itself at start-up.

#include <typeindex>
#include <utility>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"

namespace landrix {

namespace detail {
using ComponentInjector = void (*)(Container& container, Component& component);
void RecordComponentInjector(std::type_index type, ComponentInjector injector);
}  // namespace detail

template <class T, class... Args>
T& AddInjectedComponent(GameObject& object, Args&&... args) {
    detail::RecordComponentInjector(typeid(T), [](Container& container, Component& component) {
        container.Inject(static_cast<T&>(component));
    });
    return object.AddComponent<T>(std::forward<Args>(args)...);
}

void InjectGameObject(Container& container, GameObject& object);

}  // namespace landrix
