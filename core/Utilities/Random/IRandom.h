#pragma once

#include <cstdint>

namespace landrix {

// A source of pseudo-random integers. Code that must repeat a run (tests, a replayed level) passes a
// seeded Random; the library's shared generators are seeded from the system.
class IRandom {
public:
    virtual ~IRandom() = default;

    // A non-negative integer below INT32_MAX.
    virtual std::int32_t Next() = 0;
    // An integer in [minValue, maxValue); equal bounds give minValue. A maxValue below minValue
    // throws std::invalid_argument.
    virtual std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) = 0;
};

}  // namespace landrix
