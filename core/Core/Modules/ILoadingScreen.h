#pragma once

#include "engine/async/Task.h"

namespace landrix {

// What the module switch needs of the system screens: the loading screen that covers a switch.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;
    // Shows the loading screen; `averageLoadingTime` (seconds, 0 when unknown) is the average
    // loading time of the module being left, for the screen's progress.
    virtual Task<> ShowLoading(float averageLoadingTime) = 0;
    // Hides the loading screen (or, at the first module, the start-up splash) once it has been
    // shown for its minimum time.
    virtual Task<> HideLoading() = 0;
};

}  // namespace landrix
