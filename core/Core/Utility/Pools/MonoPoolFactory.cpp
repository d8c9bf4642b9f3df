#include "core/Core/Utility/Pools/MonoPoolFactory.h"

#include <stdexcept>

#include "engine/scene/Transform.h"

namespace landrix {

MonoPoolFactory::MonoPoolFactory(Container* container, const Prefab& prefab, Transform& parent)
    : _container(container),
      _prefab(&prefab),
      _root(&GameObject::Create("[" + prefab.Name() + "_pool]", &parent)) {}

BaseMonoPoolable& MonoPoolFactory::Create() {
    auto& item = Instantiate<BaseMonoPoolable>(*_prefab, Root());
    if (item.ShouldBeInjected() && _container) item.InjectDependencies(*_container);
    return item;
}

}  // namespace landrix
