#pragma once

#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace landrix {

// The dependency-injection context of one scene: its installers and the container they fill.
// It never runs by itself: whoever starts the scene calls Run. The container, and everything it
// owns, dies with the component; the installers must outlive Run.
class SceneContext : public Component {
public:
    std::vector<Installer*>& Installers() { return _installers; }
    void SetInstallers(std::vector<Installer*> installers) { _installers = std::move(installers); }

    // A module's context answers from its parent's container too. Set before Run.
    void SetParentContainer(Container* parent) { _parent = parent; }

    // Builds the container, runs the installers in list order and resolves the roots (eager
    // objects made and injected, initializers called). Once.
    void Run();
    bool HasRun() const { return _container != nullptr; }

    // The container; Run must have been called.
    Container& GetContainer() const;

    // Raised as the component is destroyed, while its container still lives, just before it goes.
    const Event<Container&>& ContainerDying() const { return _containerDying; }

protected:
    void OnDestroy() override;

private:
    Event<Container&> _containerDying;
    std::vector<Installer*> _installers;
    Container* _parent = nullptr;
    std::unique_ptr<Container> _container;
};

}  // namespace landrix
