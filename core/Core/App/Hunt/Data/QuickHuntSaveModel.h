#pragma once

#include <cstdint>

#include "engine/math/DateTime.h"

namespace landrix {

// The quick hunt's uses since its last daily reset.
struct QuickHuntSaveModel {
    std::int32_t Progress = 0;
    DateTime LastResetDate = DateTime::UnixEpoch;
};

}  // namespace landrix
