#pragma once

#include <cstdint>

namespace landrix {

// The game's one music loop.
enum class Music : std::int32_t {
    Music = 0,
};

}  // namespace landrix
