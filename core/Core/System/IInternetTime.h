#pragma once

#include "engine/math/DateTime.h"

namespace landrix {

// The shared clock of the backend client: the server's time once the backend has told it.
class IInternetTime {
public:
    virtual ~IInternetTime() = default;
    virtual DateTime ServerNow() const = 0;
};

}  // namespace landrix
