#pragma once

namespace landrix {

// Container hook: Tick is called every frame at the frame loop's Update, after its waits, for every
// object bound under this interface when the container resolved its roots, in binding order.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace landrix
