#pragma once

#include <cstdint>

namespace landrix {

// When a rewarded spot forgets its completed cycles.
enum class CyclesResetType : std::int32_t {
    Never = 0,
    AfterClose = 1,
    NextDay = 2,
    AfterSeconds = 3,
};

}  // namespace landrix
