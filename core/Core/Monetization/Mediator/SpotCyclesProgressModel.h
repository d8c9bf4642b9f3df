#pragma once

#include <cstdint>

#include "engine/math/DateTime.h"

namespace landrix {

// The completed ad cycles of one spot and the server time the last one completed.
struct SpotCyclesProgressModel {
    DateTime LastTriggerTime;
    std::int32_t Progress = 0;
};

}  // namespace landrix
