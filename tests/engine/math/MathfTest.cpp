/*
 * Checks the scalar maths helpers: rounding, conversion to int, tolerant comparison,
 * interpolation, wrapping and damped motion. Most tests compare single calls or table rows with
 * exact results. The damping tests instead simulate a run of frames, feeding each returned value
 * and the velocity back into the next call, since the motion depends on that carried state.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace landrix {
namespace {

TEST(MathfTest, RoundToIntRoundsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int expected;
    };
    // 1.5 and 2.5 both give 2, which rules out rounding halves up or away from zero.
    for (Case c : {Case{2.5f, 2},
                   {3.5f, 4},
                   {-2.5f, -2},
                   {-3.5f, -4},
                   {0.5f, 0},
                   {1.5f, 2},
                   {-0.5f, 0},
                   {2.4f, 2},
                   {2.6f, 3},
                   {-2.6f, -3},
                   {-0.4f, 0}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        // A negative zero from Round would pass as well, because -0.0f compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

// Converting an out-of-range float or NaN to int is undefined behaviour in C++, so these functions
// have to settle such values before the cast.
TEST(MathfTest, IntResultsSaturateOutsideTheIntRangeAndNaNGivesZero) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // The largest int has no exact float: the nearest is 2147483648, already one too many, while
    // the smallest int is exact. A range check must therefore treat 2147483648.0f as too large and
    // still let 2147483520.0f through unchanged.
    const Case cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
        {Mathf::Infinity, max, max, max},
        {Mathf::NegativeInfinity, min, min, min},
        {3e9f, max, max, max},
        {-3e9f, min, min, min},
        {2147483648.0f, max, max, max},
        {-2147483648.0f, min, min, min},
        {-2147483904.0f, min, min, min},       // the float below the int range
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // the largest float inside it
        {std::numeric_limits<float>::max(), max, max, max},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
    // Negating the smallest int would overflow, so Abs saturates; min + 1 is the lowest value
    // whose negation fits.
    EXPECT_EQ(Mathf::Abs(min), max);
    EXPECT_EQ(Mathf::Abs(min + 1), max);
    EXPECT_EQ(Mathf::Abs(-7), 7);
}

TEST(MathfTest, FloorAndCeilToIntGoTowardTheInfinities) {
    // A plain cast truncates toward zero and would give -1 here.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.5f), 1);
    EXPECT_EQ(Mathf::CeilToInt(1.5f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.0f), 2);
}

TEST(MathfTest, ApproximatelyAllowsAMillionthOfTheLargerValue) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance scales with the values: at a million it is about 1, so a gap of 0.5 passes and
    // a gap of 2 fails.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Mathf::Approximately(1000000.0f, 1000002.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // A purely relative tolerance shrinks to nothing at zero, so a tiny absolute one takes over.
    // It accepts Epsilon but not 1e-30.
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_FALSE(Mathf::Approximately(0.1f + 0.2f, 0.4f));
}

TEST(MathfTest, InterpolationClampsUnlessUnclamped) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 2.0f), 30.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 40.0f), 1.0f);
    // Descending ranges work too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // Equal ends would divide zero by zero; the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
}

TEST(MathfTest, MoveTowardsStepsByAtMostTheDeltaAndStopsOnTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // The short way from 350 to 10 is up through 360, so a step of 5 adds rather than subtracts.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, RepeatPingPongAndAnglesWrap) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat has period length, PingPong twice that. For t = -1 and length 3, Repeat gives 2;
    // PingPong wraps to 5 within 6 and comes back down to 1. At t = 3 Repeat has already restarted
    // at 0 while PingPong is at its peak.
    for (Case c : {Case{7.0f, 3.0f, 1.0f, 1.0f},
                   {-1.0f, 3.0f, 2.0f, 1.0f},
                   {4.0f, 3.0f, 1.0f, 2.0f},
                   {3.0f, 3.0f, 0.0f, 3.0f},
                   {0.5f, 1.0f, 0.5f, 0.5f},
                   {1.25f, 1.0f, 0.25f, 0.75f}}) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " in " << c.length;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " in " << c.length;
    }
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // A half turn is reported as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // The result is not wrapped back into 0 to 360: 350 + 20 * 0.5 stays 360.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Sign(5.0f), 1.0f);
}

TEST(MathfTest, SmoothDampReachesTheTargetWithoutOvershootingAndComesToRest) {
    // SmoothDamp updates the velocity in place, so the same variable must be passed on every
    // frame.
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    // 600 frames of 1/60 second make 10 seconds, over 30 times the smoothing time of 0.3, which
    // leaves ample time to settle.
    for (int frame = 0; frame < 600; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(MathfTest, SmoothDampLimitsTheSpeed) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        float next = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 0.1f);
        // A speed limit of 5 over a 0.1 second step allows 0.5 per frame; the small extra term
        // absorbs float rounding.
        EXPECT_LE(next - value, 5.0f * 0.1f + 1e-4f);
        value = next;
    }
    // A value that never moved would satisfy the loop, so this makes sure there was progress.
    EXPECT_GT(value, 0.0f);
}

TEST(MathfTest, SmoothDampOnAFrameWithoutTimeKeepsItsStateFinite) {
    float velocity = 0.0f;
    // Deriving a velocity by dividing by a zero time step would give NaN here, and as the velocity
    // is carried over, it would spoil later frames too.
    float value = Mathf::SmoothDamp(3.0f, 3.0f, velocity, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_EQ(velocity, 0.0f);
}

}  // namespace
}  // namespace landrix
