/*
 * Keeps one table, shared by all containers, from a component's type to the function that injects
 * it, and walks an object tree depth first, looking up each component there.
 */
#include "engine/di/GameObjectInjection.h"

#include <unordered_map>

#include "engine/scene/Transform.h"

namespace landrix {

namespace {
std::unordered_map<std::type_index, detail::ComponentInjector>& Injectors() {
    static std::unordered_map<std::type_index, detail::ComponentInjector> injectors;
    return injectors;
}
}  // namespace

void detail::RecordComponentInjector(std::type_index type, ComponentInjector injector) {
    Injectors().emplace(type, injector);
}

void InjectGameObject(Container& container, GameObject& object) {
    for (auto* component : object.GetComponents<Component>()) {
        // typeid gives the dynamic type, so a component whose class merely derives from a recorded
        // one is skipped.
        auto found = Injectors().find(typeid(*component));
        if (found != Injectors().end()) found->second(container, *component);
    }
    Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) InjectGameObject(container, transform.GetChild(i).GetGameObject());
}

}  // namespace landrix
