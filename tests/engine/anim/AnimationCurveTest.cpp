/*
 * Checks curve evaluation between keys, at them and outside them, and the upkeep of the key list.
 * The first test recomputes the spline by hand, and the others use exact values.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace landrix {
namespace {

TEST(AnimationCurveTest, SegmentsAreHermiteSplinesThroughKeyValuesAndSlopes) {
    // From (0, 0) leaving with slope 2 to (2, 1) arriving with slope -1.
    const AnimationCurve curve{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(2.0f, 1.0f, -1.0f, 0.0f)};
    for (float t : {0.25f, 0.5f, 1.0f, 1.5f, 1.75f}) {
        // Slopes are per unit of time, so they are scaled by the segment length 2 in the sum
        // below. At t = 1, s is 0.5 and the sum is 0.5 + 0.5 + 0.25 = 1.25. The term for the start
        // value is left out because that value is 0.
        const float s = t / 2.0f;
        const float h10 = s * s * s - 2 * s * s + s;
        const float h01 = -2 * s * s * s + 3 * s * s;
        const float h11 = s * s * s - s * s;
        EXPECT_NEAR(curve.Evaluate(t), h10 * 2 * 2.0f + h01 * 1.0f + h11 * 2 * -1.0f, 1e-6) << t;
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 1.0f);
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeysAndStepsOnInfiniteSlopes) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve curve{Keyframe(1.0f, 3.0f, 0.0f, inf), Keyframe(2.0f, 5.0f), Keyframe(3.0f, 4.0f)};
    EXPECT_EQ(curve.Evaluate(-10.0f), 3.0f);
    // The infinite slope holds 3 right up to the next key, where the value jumps to 5.
    EXPECT_EQ(curve.Evaluate(1.9f), 3.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 5.0f);
    EXPECT_EQ(curve.Evaluate(30.0f), 4.0f);
    // A curve without keys gives 0, and one with a single key gives its value at any time.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve{Keyframe(5.0f, 7.0f)}.Evaluate(0.0f), 7.0f);
}

TEST(AnimationCurveTest, KeysAddedOutOfOrderAreSortedAndSameTimeReplaces) {
    AnimationCurve curve;
    curve.AddKey(Keyframe(1.0f, 1.0f));
    curve.AddKey(Keyframe(0.0f, 0.0f));
    curve.AddKey(Keyframe(1.0f, 2.0f));
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[0].Time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].Value, 2.0f);
    // Flat slopes at both ends: symmetric about the middle.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.0f);
}

}  // namespace
}  // namespace landrix
