#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Core/Modules/IModuleHistory.h"

namespace landrix::testing {

// A module history that only names a base camera, set by the test; no module ever loads.
struct FixedBaseCameraHistory final : IModuleHistory {
    const Event<Container&>& OnModuleLoaded() const override { return never; }
    const Event<Container&>& OnModuleUnloaded() const override { return never; }
    std::vector<std::pair<std::string, float>> GetAverageLoadingTime() const override { return {}; }
    Camera* BaseCamera() const override { return camera; }

    Event<Container&> never;
    Camera* camera = nullptr;
};

}  // namespace landrix::testing
