#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/TimeSpan.h"

namespace landrix::WalletAmounts {

// Balances, changes and finals are 32-bit; a sum that would leave the range stops at its edge, so
// a huge grant never wraps a balance into a debt.
inline std::int32_t Saturate(std::int64_t value) {
    constexpr std::int64_t min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t max = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < min ? min : (value > max ? max : value));
}

// The whole part of an amount (2.9 gives 2, -2.9 gives -2), held to the 32-bit range; NaN gives 0.
inline std::int32_t Truncate(double amount) {
    if (std::isnan(amount)) return 0;
    const double whole = std::trunc(amount);
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(whole);
}

// A duration of `seconds`, held to the range of durations; NaN gives zero.
inline TimeSpan Duration(double seconds) {
    const double ticks = seconds * static_cast<double>(TimeSpan::TicksPerSecond);
    if (std::isnan(ticks)) return TimeSpan::Zero;
    if (ticks <= static_cast<double>(TimeSpan::MinValue.Ticks())) return TimeSpan::MinValue;
    if (ticks >= static_cast<double>(TimeSpan::MaxValue.Ticks())) return TimeSpan::MaxValue;
    return TimeSpan::FromTicks(static_cast<std::int64_t>(ticks));
}

}  // namespace landrix::WalletAmounts
