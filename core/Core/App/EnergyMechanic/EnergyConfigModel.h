#pragma once

#include <cstdint>

namespace landrix {

// The energy meter's limits, held by the common configuration; nothing reads them at run time.
struct EnergyConfigModel {
    std::int32_t MaxValue = 10;
    std::int32_t SecondsToRestoreSingleEnergy = 60;
};

}  // namespace landrix
