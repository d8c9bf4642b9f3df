/*
 * Hands out its two public events by reference, so subscribers listen to the very objects the test
 * raises, and offers no loading times.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Core/Modules/IModuleHistory.h"
#include "engine/di/ClassDeclaration.h"

namespace landrix::testing {

// A module history whose loaded and unloaded events the test raises.
class ScriptedModuleHistory final : public IModuleHistory {
public:
    LANDRIX_INTERFACES(IModuleHistory);
    Event<Container&> loaded;
    Event<Container&> unloaded;
    const Event<Container&>& OnModuleLoaded() const override { return loaded; }
    const Event<Container&>& OnModuleUnloaded() const override { return unloaded; }
    std::vector<std::pair<std::string, float>> GetAverageLoadingTime() const override { return {}; }
    // Null here, so code that asks for the camera has to cope without one.
    Camera* BaseCamera() const override { return nullptr; }
};

}  // namespace landrix::testing
