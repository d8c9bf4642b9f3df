/*
 * Creates a scene's container, fills it, and destroys it with the component.
 */
#include "engine/di/SceneContext.h"

#include <stdexcept>

namespace landrix {

void SceneContext::Run() {
    if (_container) throw std::logic_error("SceneContext of " + Name() + " has run already");
    // Stored before installing, so after an installer throws, another Run is refused.
    _container = std::make_unique<Container>(_parent);
    _container->Install(_installers);
    _container->ResolveRoots();
}

Container& SceneContext::GetContainer() const {
    if (!_container) throw std::logic_error("SceneContext of " + Name() + " has not run yet");
    return *_container;
}

void SceneContext::OnDestroy() {
    // Without a Run there is no container, and nothing is raised.
    if (_container) _containerDying.Invoke(*_container);
    _container.reset();
}

}  // namespace landrix
