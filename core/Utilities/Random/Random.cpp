/*
 * Draws integers from one engine; both Next overloads go through Below, so each call advances the
 * engine's state.
 */
#include "core/Utilities/Random/Random.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace landrix {

Random::Random() : _engine(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : _engine(seed) {}

std::int32_t Random::Next() {
    return static_cast<std::int32_t>(Below(std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Random::Next(std::int32_t minValue, std::int32_t maxValue) {
    if (maxValue < minValue) {
        throw std::invalid_argument(
            fmt::format("maxValue ({0}) must not be below minValue ({1})", maxValue, minValue));
    }
    // Subtracted in 64 bits because INT32_MIN to INT32_MAX spans 4294967295, too wide for int32_t.
    auto range = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxValue) - minValue);
    if (range == 0) return minValue;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minValue) + Below(range));
}

// The bound must not be 0, as it is a divisor. For 10 the threshold is 2^32 mod 10 = 6, so draws 0
// to 5 are repeated.
std::uint32_t Random::Below(std::uint32_t bound) {
    // Reject the low draws that would make some remainders more likely than others.
    const std::uint32_t threshold = (0u - bound) % bound;
    std::uint32_t draw = static_cast<std::uint32_t>(_engine());
    while (draw < threshold) draw = static_cast<std::uint32_t>(_engine());
    return draw % bound;
}

}  // namespace landrix
