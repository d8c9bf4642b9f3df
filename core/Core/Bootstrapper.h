#pragma once

#include <vector>

#include "core/Core/App/Services/Service.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace landrix {

class CoreInstaller;
class Installer;
class Transform;

// Starts the application: when the bootstrap scene wakes it, it configures the frame loop, runs
// the scene's context with the core (and, in development builds, the debug) installer, loads every
// service and starts the application object. Nothing else starts the container or the services.
class Bootstrapper : public Component {
public:
    // Scene content: set when the bootstrap scene is built.
    CoreInstaller* _coreInstaller = nullptr;
    Installer* _debugInstaller = nullptr;
    Transform* _debugVersionPanel = nullptr;

    // Every bound service; in development builds in their load order, else in binding order.
    const std::vector<Service*>& Services() const { return _services; }
    // The start-up flow, started on wake; exposed so tests can await it.
    const Task<>& Flow() const { return _flow; }

protected:
    void Awake() override;

private:
    Task<> RunAsync(CancellationToken token);
    static void ShowDevelopmentLabel(Transform& panel);

    std::vector<Service*> _services;
    Task<> _flow;
};

}  // namespace landrix
