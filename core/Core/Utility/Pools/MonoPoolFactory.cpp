/*
 * Makes the pool's root object once, then instantiates the template under it for each item and
 * injects those that ask for it.
 */
#include "core/Core/Utility/Pools/MonoPoolFactory.h"

#include <stdexcept>

#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Transform.h"

namespace landrix {

MonoPoolFactory::MonoPoolFactory(Container* container, const Prefab& prefab, Transform& parent)
    : _container(container),
      _prefab(&prefab),
      _root(&GameObject::Create("[" + prefab.Name() + "_pool]", &parent)) {}

BaseMonoPoolable& MonoPoolFactory::Create() {
    auto& item = Instantiate<BaseMonoPoolable>(*_prefab, Root());
    if (item.ShouldBeInjected()) {
        if (!_container) {
            // The instance is already in the scene by now, so it is destroyed before the throw
            // rather than left under the root.
            Object::Destroy(&item.GetGameObject());
            throw std::logic_error("Template '" + _prefab->Name() + "' asks to be injected but its pool has no container");
        }
        InjectGameObject(*_container, item.GetGameObject());
    }
    return item;
}

}  // namespace landrix
