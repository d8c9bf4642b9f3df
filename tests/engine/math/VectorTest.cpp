/*
 * Pins down the comparison, arithmetic and conversion rules of the float and integer vector types.
 * Float vectors compare within a small distance, so EXPECT_EQ on a whole Vec2 or Vec3 is a
 * tolerant check, while on a single component it is exact. Integer vectors compare exactly, which
 * lets them serve as hash keys. The tests share no state and do not depend on their order.
 */
#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"
#include "engine/math/Vec3Int.h"
#include "tests/engine/math/MathPrinters.h"

namespace landrix {
namespace {

// The limit is about 1e-5 on the distance between the two vectors, not on each component.
TEST(VectorTest, EqualityToleratesDifferencesBelowATenThousandthOfAMillimetre) {
    EXPECT_EQ(Vec3(1, 2, 3), Vec3(1.000001f, 2, 3));
    EXPECT_NE(Vec3(1, 2, 3), Vec3(1.0001f, 2, 3));
    // Two components of 6e-6 lie 8.5e-6 apart from zero, under the limit; two of 8e-6 lie 1.13e-5
    // away, over it, though each alone would pass.
    EXPECT_EQ(Vec3(0, 0, 0), Vec3(0, 6e-6f, 6e-6f));
    EXPECT_NE(Vec3(0, 0, 0), Vec3(0, 8e-6f, 8e-6f));
    EXPECT_EQ(Vec2(5, 5), Vec2(5.000005f, 5));
    EXPECT_NE(Vec2(5, 5), Vec2(5.0001f, 5));
}

TEST(VectorTest, NormalizingAVectorShorterThanTheToleranceGivesZero) {
    EXPECT_EQ(Vec3(3, 0, 4).normalized(), Vec3(0.6f, 0, 0.8f));
    EXPECT_FLOAT_EQ(Vec3(1, 2, 3).normalized().magnitude(), 1.0f);
    Vec3 tiny(5e-6f, 0, 0);
    // Reads x alone because vector equality would accept an unchanged 5e-6 as zero.
    EXPECT_EQ(tiny.normalized().x, 0.0f);
    Vec2 small(2e-5f, 0);
    EXPECT_FLOAT_EQ(small.normalized().x, 1.0f);
    Vec2 tiny2(0, 9e-6f);
    tiny2.Normalize();
    EXPECT_EQ(tiny2.y, 0.0f);
}

TEST(VectorTest, TheAxesFormALeftHandedFrame) {
    EXPECT_EQ(Vec3::Cross(Vec3::right, Vec3::up), Vec3::forward);
    EXPECT_EQ(Vec3::Cross(Vec3::up, Vec3::forward), Vec3::right);
    EXPECT_EQ(Vec3::Cross(Vec3::forward, Vec3::right), Vec3::up);
    EXPECT_EQ(-Vec3::forward, Vec3::back);
    EXPECT_EQ(-Vec3::up, Vec3::down);
    EXPECT_EQ(-Vec3::right, Vec3::left);
    EXPECT_FLOAT_EQ(Vec3::Dot(Vec3(1, 2, 3), Vec3(4, -5, 6)), 12.0f);
}

TEST(VectorTest, AnglesAreInDegreesAndZeroForAZeroVector) {
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::right, Vec3::forward), 90.0f);
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::right, Vec3(1, 1, 0)), 45.0f);
    EXPECT_FLOAT_EQ(Vec3::Angle(Vec3::right, Vec3::left), 180.0f);
    EXPECT_EQ(Vec3::Angle(Vec3::zero, Vec3::up), 0.0f);
    // Turning from forward to right is positive about up, while in 2D the positive turn goes from
    // right to up.
    EXPECT_FLOAT_EQ(Vec3::SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vec3::SignedAngle(Vec3::right, Vec3::forward, Vec3::up), -90.0f);
    EXPECT_FLOAT_EQ(Vec2::Angle(Vec2::right, Vec2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vec2::SignedAngle(Vec2::right, Vec2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vec2::SignedAngle(Vec2::up, Vec2::right), -90.0f);
}

TEST(VectorTest, DistancesLerpAndMoveTowards) {
    EXPECT_FLOAT_EQ(Vec3::Distance(Vec3(1, 1, 1), Vec3(3, 1, 1)), 2.0f);
    EXPECT_FLOAT_EQ(Vec2::Distance(Vec2(0, 0), Vec2(3, 4)), 5.0f);
    EXPECT_EQ(Vec3::Lerp(Vec3::zero, Vec3(10, 20, 30), 0.5f), Vec3(5, 10, 15));
    // The factor 3 is clamped to 1 and gives the end point; LerpUnclamped extrapolates instead.
    EXPECT_EQ(Vec3::Lerp(Vec3::zero, Vec3(10, 20, 30), 3.0f), Vec3(10, 20, 30));
    EXPECT_EQ(Vec3::LerpUnclamped(Vec3::zero, Vec3(10, 20, 30), -1.0f), Vec3(-10, -20, -30));
    EXPECT_EQ(Vec2::Lerp(Vec2::zero, Vec2(4, 8), 0.25f), Vec2(1, 2));
    EXPECT_EQ(Vec3::MoveTowards(Vec3::zero, Vec3(0, 0, 10), 3.0f), Vec3(0, 0, 3));
    // Only 1 unit is left, so a step of 3 stops at the target and does not overshoot.
    EXPECT_EQ(Vec3::MoveTowards(Vec3(0, 0, 9), Vec3(0, 0, 10), 3.0f), Vec3(0, 0, 10));
    EXPECT_EQ(Vec2::MoveTowards(Vec2::zero, Vec2(3, 4), 2.5f), Vec2(1.5f, 2));
    EXPECT_EQ(Vec3::Scale(Vec3(1, 2, 3), Vec3(2, 3, 4)), Vec3(2, 6, 12));
    EXPECT_EQ(Vec3::ClampMagnitude(Vec3(0, 30, 40), 5.0f), Vec3(0, 3, 4));
    // The axis need not have unit length: dot product 6 over squared length 4 gives 1.5 times (0,
    // 2, 0).
    EXPECT_EQ(Vec3::Project(Vec3(2, 3, 4), Vec3(0, 2, 0)), Vec3(0, 3, 0));
    EXPECT_EQ(Vec3::ProjectOnPlane(Vec3(2, 3, 4), Vec3::up), Vec3(2, 0, 4));
    EXPECT_EQ(Vec3::Reflect(Vec3(1, -1, 0), Vec3::up), Vec3(1, 1, 0));
    EXPECT_EQ(Vec2(1, 2) * Vec2(3, 4), Vec2(3, 8));
}

TEST(VectorTest, Vec2AndVec3ConvertIntoEachOther) {
    Vec3 lifted = Vec2(1, 2);
    EXPECT_EQ(lifted, Vec3(1, 2, 0));
    Vec2 flattened = Vec3(1, 2, 3);
    EXPECT_EQ(flattened, Vec2(1, 2));
    Vec2 fromInt = Vec2Int(3, -4);
    EXPECT_EQ(fromInt, Vec2(3, -4));
    Vec3 fromInt3 = Vec3Int(1, 2, 3);
    EXPECT_EQ(fromInt3, Vec3(1, 2, 3));
}

TEST(VectorTest, SmoothDampSettlesOnTheTarget) {
    Vec3 position(0, 0, 0), velocity;
    Vec3 target(3, -4, 12);
    // Covers 10 seconds, 40 times the smoothing time, and passes the same velocity to each step
    // because the damping carries its speed there between calls.
    for (int frame = 0; frame < 600; ++frame)
        position = Vec3::SmoothDamp(position, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_EQ(position, target);
    EXPECT_LT(velocity.magnitude(), 1e-3f);

    Vec2 flat(0, 0), flatVelocity;
    flat = Vec2::SmoothDamp(flat, Vec2(100, 0), flatVelocity, 0.1f, 1.0f, 0.1f);
    // A top speed of 1 over a step of 0.1 allows a move of at most 0.1, plus slack for float
    // rounding.
    EXPECT_LE(flat.x, 0.1f + 1e-5f);
}

TEST(VectorTest, IntVectorsCompareExactlyAndServeAsMapKeys) {
    std::unordered_set<Vec2Int> cells;
    for (int x = -20; x < 20; ++x)
        for (int y = -20; y < 20; ++y) cells.insert(Vec2Int(x, y));
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_TRUE(cells.contains(Vec2Int(-20, 19)));
    EXPECT_FALSE(cells.contains(Vec2Int(20, 0)));

    std::unordered_map<Vec3Int, int> counts;
    ++counts[Vec3Int(1, 2, 3)];
    ++counts[Vec3Int(1, 2, 3)];
    ++counts[Vec3Int(3, 2, 1)];
    EXPECT_EQ(counts.at(Vec3Int(1, 2, 3)), 2);
    EXPECT_EQ(counts.size(), 2u);
    // Unequal keys may share a hash, but one that ignored component order would make every
    // mirrored pair of cells collide.
    EXPECT_NE(std::hash<Vec2Int>{}(Vec2Int(1, 2)), std::hash<Vec2Int>{}(Vec2Int(2, 1)));
}

TEST(VectorTest, IntVectorArithmeticAndRounding) {
    // Division truncates toward zero: -7 / 2 is -3, where flooring would give -4.
    EXPECT_EQ(Vec2Int(7, -7) / 2, Vec2Int(3, -3));
    EXPECT_EQ(Vec2Int(1, 2) + Vec2Int(3, 4) * 2, Vec2Int(7, 10));
    // Halves round to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Vec2Int::RoundToInt(Vec2(2.5f, 3.5f)), Vec2Int(2, 4));
    EXPECT_EQ(Vec2Int::FloorToInt(Vec2(-0.5f, 1.9f)), Vec2Int(-1, 1));
    EXPECT_EQ(Vec2Int::CeilToInt(Vec2(-0.5f, 1.1f)), Vec2Int(0, 2));
    EXPECT_EQ(Vec3Int::RoundToInt(Vec3(-2.5f, 0.5f, 1.5f)), Vec3Int(-2, 0, 2));
    EXPECT_EQ(Vec2Int(3, 4).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vec2Int(3, 4).magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vec3Int::Distance(Vec3Int(1, 1, 1), Vec3Int(1, 4, 5)), 5.0f);
    Vec2Int clamped(10, -10);
    clamped.Clamp(Vec2Int(0, 0), Vec2Int(5, 5));
    EXPECT_EQ(clamped, Vec2Int(5, 0));
    EXPECT_EQ(Vec3Int::Max(Vec3Int(1, 5, 3), Vec3Int(4, 2, 6)), Vec3Int(4, 5, 6));
}

}  // namespace
}  // namespace landrix
