#pragma once

#include <cstdint>

namespace landrix {

// Whether a currency is an integer balance or a remaining duration.
enum class CurrencyValueType : std::int32_t { Currency = 0, Timer = 1 };

}  // namespace landrix
