#pragma once

namespace landrix {

// Container hook: Dispose is called once when the container dies, for every object still bound
// under this interface; lower dispose orders first, and within an order in reverse binding order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace landrix
