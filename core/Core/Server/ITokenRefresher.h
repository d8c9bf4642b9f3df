#pragma once

#include "engine/async/Task.h"

namespace landrix {

// The shared token refresh the request steps ask for after a 401 (the server service). It faults
// when the refresh failed; a renewed token is never reported for a failed refresh.
class ITokenRefresher {
public:
    virtual ~ITokenRefresher() = default;
    virtual Task<> RefreshToken() = 0;
};

}  // namespace landrix
