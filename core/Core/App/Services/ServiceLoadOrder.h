#pragma once

#include <vector>

#include "core/Core/App/Services/Service.h"
#include "engine/async/CancellationToken.h"

namespace landrix {

// How start-up orders and loads the bound services.
class ServiceLoadOrder {
public:
    // Finds every dependency cycle among the services, logs one error naming the services of each,
    // and lets the members of a cycle load without waiting for each other.
    static void BreakDependencyCycles(const std::vector<Service*>& services);

    // A stable topological order: repeatedly takes, in the current order, the first service whose
    // dependencies have all been taken. Expects cycles to be broken already.
    static std::vector<Service*> Sort(const std::vector<Service*>& services);

    // Development: one at a time in sorted order, each awaited to its end. Once `token` is
    // cancelled (the services' owner is going) no further load starts.
    static Task<> LoadOneByOne(std::vector<Service*> sorted, CancellationToken token = {});
    // Release: every load started in the same frame; each waits for its own dependencies.
    static Task<> LoadAllAtOnce(std::vector<Service*> services);
};

}  // namespace landrix
