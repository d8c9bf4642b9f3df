#pragma once

#include <cstdint>

namespace landrix {

// The backend services whose base addresses the common configuration holds, one per environment.
enum class ServerAddressKind : std::int32_t {
    Auth = 0,
    GameState = 1,
    Profile = 2,
    Analytics = 3,
    Config = 4
};

}  // namespace landrix
