/*
 * Checks the seeded number generator for repeatability, bounds, argument handling and an even
 * spread. Fixed seeds make each run draw the same numbers, so the statistical test does not fail
 * by chance from one run to the next.
 */
#include "core/Utilities/Random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace landrix {
namespace {

// The generator is taken by reference, so the draws advance the caller's own sequence.
std::vector<std::int32_t> Draws(Random& random, int count, std::int32_t minValue, std::int32_t maxValue) {
    std::vector<std::int32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Next(minValue, maxValue));
    return draws;
}

TEST(Random, EqualSeedsGiveEqualSequences) {
    Random a(42), b(42), c(43);
    const auto first = Draws(a, 50, -10, 1000);
    EXPECT_EQ(first, Draws(b, 50, -10, 1000));
    EXPECT_NE(first, Draws(c, 50, -10, 1000));
}

TEST(Random, DrawsStayInsideTheirBoundsAcrossTheWholeIntegerRange) {
    Random random(7);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range does not fit in a signed 32-bit integer.
        const auto full = random.Next(INT32_MIN, INT32_MAX);
        EXPECT_LT(full, INT32_MAX);
        const auto plain = random.Next();
        EXPECT_GE(plain, 0);
        EXPECT_LT(plain, INT32_MAX);
        const auto small = random.Next(-3, 2);
        EXPECT_GE(small, -3);
        EXPECT_LT(small, 2);
    }
}

TEST(Random, EqualBoundsGiveTheMinimumAndAMaximumBelowItIsRefused) {
    Random random(1);
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_THROW(random.Next(5, 4), std::invalid_argument);
}

TEST(Random, EveryValueOfASmallRangeIsEquallyLikely) {
    Random random(2024);
    std::array<int, 6> counts{};
    constexpr int draws = 60000;
    for (int i = 0; i < draws; ++i) ++counts[random.Next(0, 6)];
    // Each of the six values is expected 10000 times, give or take 1000.
    for (int count : counts) EXPECT_NEAR(count, draws / 6, draws / 60);
}

}  // namespace
}  // namespace landrix
