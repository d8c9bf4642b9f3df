#pragma once

#include "engine/async/Task.h"

namespace landrix {

// The game-state upload that follows every save of all profile sections.
class IServerProfileHelper {
public:
    virtual ~IServerProfileHelper() = default;
    // Started without being awaited; it reports its own failures.
    virtual Task<> SendProfilesToServer() = 0;
};

}  // namespace landrix
