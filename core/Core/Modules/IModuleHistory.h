#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/Event.h"

namespace landrix {

class Camera;
class Container;

// The record of module switches that the rest of the system reads.
class IModuleHistory {
public:
    virtual ~IModuleHistory() = default;
    // Raised with the module's container once its scene has loaded, its container has been
    // installed and its asynchronous initializers have completed, before its objects begin.
    virtual const Event<Container&>& OnModuleLoaded() const = 0;
    // Raised with the module's container when the module has finished, after the loading screen
    // has been shown and the cameras restored, while its objects still exist.
    virtual const Event<Container&>& OnModuleUnloaded() const = 0;
    // (scene, average loading time in seconds) for every module scene loaded so far, in the
    // order of their first loads.
    virtual std::vector<std::pair<std::string, float>> GetAverageLoadingTime() const = 0;
    // The camera that renders the screen's base image.
    virtual Camera* BaseCamera() const = 0;
};

}  // namespace landrix
