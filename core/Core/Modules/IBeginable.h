#pragma once

namespace landrix {

// Bound in a module's container by objects that start their work once the module has loaded and
// every asynchronous initializer has completed; called once, in resolution order.
class IBeginable {
public:
    virtual ~IBeginable() = default;
    virtual void Begin() = 0;
};

}  // namespace landrix
