#pragma once

#include "core/Core/App/Services/Service.h"
#include "engine/async/CancellationToken.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

class Container;
class IModuleHistory;
class IPlatformNavigationStack;

// Answers the back key, while a module is loaded and nothing above it takes the key, with the
// exit confirmation, and quits one frame after the player confirms. Between modules the key is
// swallowed.
class ExitService : public Service {
public:
    LANDRIX_BASE(Service);

    void Construct(Container& container, IPlatformNavigationStack& navigationStack, IModuleHistory& moduleHistory);

    std::string LogTag() const override { return "ExitService"; }

protected:
    void Terminate() override;

private:
    void OnModuleLoaded();
    void OnModuleUnloaded();
    Task<> ConfirmExit();

    Container* _container = nullptr;
    IPlatformNavigationStack* _navigationStack = nullptr;
    Subscription _moduleLoaded;
    Subscription _moduleUnloaded;
    Subscription _backKey;
    CancellationTokenSource _lifetime;
};

}  // namespace landrix
