#pragma once

#include <cstdint>

namespace landrix {

// The framework's on/off items. NoAds is stored and configured as "noads".
enum class NonConsumableType : std::int32_t { NoAds = 0 };

}  // namespace landrix
