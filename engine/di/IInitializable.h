#pragma once

namespace landrix {

// Container hook: Initialize is called once, when the container resolves its roots, for every
// object bound under this interface, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace landrix
