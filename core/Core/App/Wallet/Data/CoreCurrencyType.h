#pragma once

#include <cstdint>

namespace landrix {

// The framework's own consumable currencies.
enum class CoreCurrencyType : std::int32_t { Soft = 0, Hard = 1 };

}  // namespace landrix
