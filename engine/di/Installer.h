#pragma once

namespace landrix {

class Container;

// The one place where wiring is decided: an installer adds bindings to a container.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace landrix
