#pragma once

namespace landrix {

// Restarts the application when the debug menu asks; optional: without one the menu reloads the
// start-up scene.
class IAppReloader {
public:
    virtual ~IAppReloader() = default;
    virtual void ReloadApp() = 0;
};

}  // namespace landrix
