#pragma once

#include "engine/async/Task.h"

namespace landrix {

// Bound in a module's container by objects that must finish an asynchronous set-up before the
// module begins: the module switch awaits every one of them, in resolution order.
class IInitializeAsync {
public:
    virtual ~IInitializeAsync() = default;
    virtual Task<> InitializeAsync() = 0;
};

}  // namespace landrix
