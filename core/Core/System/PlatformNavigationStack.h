#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Core/System/IPlatformNavigationStack.h"
#include "engine/di/IDisposable.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Every frame in which the back key (Escape) is released, calls the top registration with it;
// nothing is consumed, so the same one is called at the next release. Registrations may come and
// go in any order, also from inside a callback. Needs a running main loop; reads Input::Main().
class PlatformNavigationStack : public IPlatformNavigationStack, public IDisposable {
public:
    LANDRIX_INTERFACES(IPlatformNavigationStack, IDisposable);

    PlatformNavigationStack();
    PlatformNavigationStack(const PlatformNavigationStack&) = delete;
    PlatformNavigationStack& operator=(const PlatformNavigationStack&) = delete;

    Subscription Subscribe(std::function<void(KeyCode)> callback) override;
    // Stops watching the key and drops every registration.
    void Dispose() override;

private:
    struct Registration {
        std::uint64_t Id;
        std::function<void(KeyCode)> Callback;
    };
    struct Stack {
        std::vector<Registration> actions;  // the top is the back
        std::uint64_t nextId = 1;
    };

    void Tick();

    std::shared_ptr<Stack> _actionStack = std::make_shared<Stack>();
    Subscription _disposable;
};

}  // namespace landrix
