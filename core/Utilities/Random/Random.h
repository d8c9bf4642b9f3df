#pragma once

#include <cstdint>
#include <random>

#include "core/Utilities/Random/IRandom.h"

namespace landrix {

// Mersenne-twister generator with its own bounded draw, so a seed gives the same numbers with every
// standard library. Not safe for concurrent use.
class Random final : public IRandom {
public:
    // Seeded from the system's entropy source.
    Random();
    explicit Random(std::uint32_t seed);

    std::int32_t Next() override;
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override;

private:
    // Uniform in [0, bound); bound must be above 0.
    std::uint32_t Below(std::uint32_t bound);

    std::mt19937 _engine;
};

}  // namespace landrix
