/*
 * Checks rotations by what they do to vectors and by rebuilding them from angles, axes and
 * directions. A quaternion and its negation mean the same rotation, and one rotation has many
 * angle triples, so most checks avoid comparing raw components. SameRotation serves ordinary
 * comparisons, DegreesBetween the ones near the poles that need finer resolution, and
 * AngleDifference compares single angles across the 0/360 seam.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/math/MathPrinters.h"

namespace landrix {
namespace {

// Same rotation, allowing for q and -q and for float noise.
::testing::AssertionResult SameRotation(Quaternion a, Quaternion b) {
    // Since Angle reads small differences as 0, this accepts rotations up to about 0.16 degrees
    // apart; use DegreesBetween for anything tighter.
    if (Quaternion::Angle(a, b) < 0.01f) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "rotations differ by " << Quaternion::Angle(a, b) << " degrees";
    return failure;
}

// The angle between two rotations in double, below the float Angle's resolution (it reads any
// dot product above 1 - 1e-6, about 0.16 degrees, as 0).
double DegreesBetween(Quaternion a, Quaternion b) {
    // Widening the first factor makes each product and the sum run in double.
    const auto dot = [](Quaternion p, Quaternion q) {
        return double(p.x) * q.x + double(p.y) * q.y + double(p.z) * q.z + double(p.w) * q.w;
    };
    // The absolute value treats q and -q as equal, and dividing by both lengths allows for inputs
    // that are not quite unit length.
    const double cosHalf = std::fabs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
    // The dot product is the cosine of half the angle, hence the factor 2. Rounding can push it
    // just above 1, where acos would return NaN, so it is capped.
    return 2.0 * std::acos(std::min(cosHalf, 1.0)) * 180.0 / 3.14159265358979323846;
}

// Goes through DeltaAngle so that 359.995 and 0 differ by 0.005 rather than by almost a full turn.
float AngleDifference(float a, float b) {
    return std::fabs(Mathf::DeltaAngle(a, b));
}

TEST(QuaternionTest, NinetyDegreesAboutUpTurnsForwardToRight) {
    EXPECT_EQ(Quaternion::AngleAxis(90, Vec3::up) * Vec3::forward, Vec3::right);
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vec3::forward, Vec3::right);
    EXPECT_EQ(Quaternion::Euler(0, -90, 0) * Vec3::forward, Vec3::left);
    // Positive pitch looks down; positive roll turns up towards left.
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vec3::forward, Vec3::down);
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vec3::up, Vec3::left);
    // A half turn about the up axis negates x and z and leaves y alone.
    EXPECT_EQ(Quaternion::AngleAxis(180, Vec3::up) * Vec3(1, 2, 3), Vec3(-1, 2, -3));
    EXPECT_EQ(Quaternion::identity * Vec3(1, 2, 3), Vec3(1, 2, 3));
}

TEST(QuaternionTest, EulerTurnsAboutZThenXThenY) {
    // Each case gives a different answer for any other order of the three turns.
    EXPECT_EQ(Quaternion::Euler(0, 90, 90) * Vec3::up, Vec3::forward);
    // Roll first takes right to up, then pitch takes up to forward. With pitch first, right would
    // stay put and the roll would end at up.
    EXPECT_EQ(Quaternion::Euler(90, 0, 90) * Vec3::right, Vec3::forward);
    EXPECT_EQ(Quaternion::Euler(90, 90, 0) * Vec3::right, Vec3::back);
    // The rightmost factor acts first, so this reads roll 10, pitch 20, yaw 30, while Euler takes
    // its arguments as pitch, yaw, roll.
    Quaternion composed = Quaternion::AngleAxis(30, Vec3::up) * Quaternion::AngleAxis(20, Vec3::right) *
                          Quaternion::AngleAxis(10, Vec3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(20, 30, 10), composed));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vec3(20, 30, 10)), composed));
}

TEST(QuaternionTest, EulerAnglesComeBackInZeroToThreeSixty) {
    struct Case {
        Vec3 angles;
        Vec3 expected;
    };
    // All pitches lie strictly within 90 degrees of level, where the triple is unique once
    // wrapped, so single angles can be compared: -10 comes back as 350 and 735 as 15.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}},   {{-10, -20, -30}, {350, 340, 330}},
        {{45, 135, 225}, {45, 135, 225}}, {{80, 300, 10}, {80, 300, 10}}, {{-80, 170, -170}, {280, 170, 190}},
        {{0, 720 + 15, 0}, {0, 15, 0}},   {{30, 0, 0}, {30, 0, 0}},       {{0, 0, 359}, {0, 0, 359}},
        {{89, 45, 60}, {89, 45, 60}},
    };
    for (const Case& c : cases) {
        Vec3 e = Quaternion::Euler(c.angles).eulerAngles();
        EXPECT_LT(AngleDifference(e.x, c.expected.x), 0.01f) << "x of " << c.angles.x << "," << c.angles.y;
        EXPECT_LT(AngleDifference(e.y, c.expected.y), 0.01f) << "y of " << c.angles.x << "," << c.angles.y;
        EXPECT_LT(AngleDifference(e.z, c.expected.z), 0.01f) << "z of " << c.angles.x << "," << c.angles.y;
        // The range needs its own check, because AngleDifference would accept 360 or -10 in place
        // of 0 or 350.
        for (float component : {e.x, e.y, e.z}) {
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerAnglesOfAnyRotationRebuildTheSameRotation) {
    // Pitches beyond 90 come back as another triple, and at +-90 (gimbal lock) roll folds into yaw;
    // the rotation itself survives.
    const Vec3 cases[] = {{120, 30, 40}, {90, 30, 40}, {-90, 10, 75}, {270, 200, 0},
                          {180, 0, 0},   {95, 355, 5}, {-179, 1, 2},  {60, -120, 250}};
    for (Vec3 angles : cases) {
        Quaternion q = Quaternion::Euler(angles);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q))
            << angles.x << "," << angles.y << "," << angles.z;
    }
    // At pitch 90, yaw and roll turn about the same axis, so only their combination can be
    // recovered. The roll is reported as 0 and the yaw has to carry both.
    Vec3 locked = Quaternion::Euler(90, 30, 40).eulerAngles();
    EXPECT_LT(AngleDifference(locked.x, 90), 0.01f);
    EXPECT_LT(AngleDifference(locked.z, 0), 0.01f);
}

TEST(QuaternionTest, EulerAnglesRebuildTheRotationWithinItsToleranceRightUpToThePoles) {
    // The pitches sit on both sides of each pole. Close to it the sine of the pitch is nearly
    // flat: for 89.99 it differs from 1 by about 1.5e-8, which a float rounds away, so an arcsine
    // alone cannot recover the angle.
    const float pitches[] = {89.9f, 89.95f, 89.99f, 89.999f, 89.9999f, 90.0001f, 90.01f, 90.1f,
                             -89.9f, -89.97f, -89.999f, -90.001f, -90.05f, 269.95f};
    const Vec2 turns[] = {{0, 0}, {30, 40}, {-170, 175}, {90, -90}, {359, 181}, {12.5f, -77}};
    for (float pitch : pitches)
        for (Vec2 turn : turns) {
            const Quaternion q = Quaternion::Euler(pitch, turn.x, turn.y);
            const Quaternion back = Quaternion::Euler(q.eulerAngles());
            // The bound is far below what SameRotation can resolve, so the double version is
            // needed here.
            EXPECT_LT(DegreesBetween(back, q), 0.001) << pitch << "," << turn.x << "," << turn.y;
        }
}

TEST(QuaternionTest, CompositionAppliesTheRightFactorFirst) {
    Quaternion a = Quaternion::Euler(10, 50, -20), b = Quaternion::AngleAxis(33, Vec3(1, 2, 3));
    Vec3 v(0.3f, -1.2f, 2.0f);
    // The two sides agree only if b is applied before a; these two rotations do not commute.
    EXPECT_EQ((a * b) * v, a * (b * v));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vec3::up) * Quaternion::AngleAxis(90, Vec3::up),
              Quaternion::AngleAxis(180, Vec3::up));
}

TEST(QuaternionTest, InverseUndoesTheRotation) {
    Quaternion q = Quaternion::Euler(25, -140, 70);
    Vec3 v(4, 5, 6);
    EXPECT_EQ(Quaternion::Inverse(q) * (q * v), v);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(Quaternion::AngleAxis(30, Vec3::up)),
                             Quaternion::AngleAxis(-30, Vec3::up)));
}

TEST(QuaternionTest, LookRotationPointsForwardAlongTheGivenDirection) {
    // The directions are deliberately not unit length, and the last one points almost straight
    // down, where forward is nearly parallel to the default up.
    const Vec3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}, {0, -2, 0.01f}};
    for (Vec3 direction : directions) {
        Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_EQ(q * Vec3::forward, direction.normalized()) << direction.x << "," << direction.y;
        // The up axis stays in the plane of forward and world up, on the upper side.
        Vec3 up = q * Vec3::up;
        // The cross product is the horizontal axis to the side of the direction. An up axis
        // perpendicular to it means the rotation adds no roll.
        EXPECT_NEAR(Vec3::Dot(up, Vec3::Cross(Vec3::up, direction).normalized()), 0.0f, 1e-5f);
        EXPECT_GE(up.y, 0.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vec3::right), Quaternion::Euler(0, 90, 0)));
    // Forward stays put and up must turn to the right, which is a roll of -90, as positive roll
    // goes left.
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vec3::forward, Vec3::right), Quaternion::Euler(0, 0, -90)));
    // A zero vector has no direction to face, so the identity is returned.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vec3::zero), Quaternion::identity));
    // Looking straight up with the default up vector still looks up.
    EXPECT_EQ(Quaternion::LookRotation(Vec3::up) * Vec3::forward, Vec3::up);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoAnother) {
    struct Case {
        Vec3 from, to;
    };
    // Opposite directions have a zero cross product, so a perpendicular axis must be picked some
    // other way. Two such pairs on different axes are listed, since one fixed axis might suit one
    // pair and be parallel to the other. The last row differs only in length and needs no turn.
    for (Case c : {Case{Vec3::forward, Vec3::right},
                   {Vec3(1, 2, 3), Vec3(-2, 0, 1)},
                   {Vec3::up, Vec3::down},
                   {Vec3::right, Vec3::left},
                   {Vec3(0, 0, 2), Vec3(0, 0, 5)}}) {
        EXPECT_EQ(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized())
            << c.from.x << "," << c.from.y << "," << c.from.z;
    }
}

TEST(QuaternionTest, SlerpFollowsTheShortArcAndClampsT) {
    Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    // Without clamping, t = 2 carries on past b along the same arc: 2 * 90 = 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The negated quaternion is the same rotation: still a 45-degree half-way point.
    Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    // Interpolating straight toward the negated form would take the long way round, so the sign
    // has to be flipped first.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f),
                     Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0)));
    // The step of 100 exceeds the 90 degrees between them, so the turn stops at b instead of
    // passing it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 100.0f), b));
}

TEST(QuaternionTest, AnglesAxesAndApproximateEquality) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 0.01f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(10, 0, 0), Quaternion::Euler(-20, 0, 0)), 30.0f, 0.01f);
    float angle = 0;
    Vec3 axis;
    Quaternion::AngleAxis(72, Vec3(0, 3, 4)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 72.0f, 0.01f);
    // The axis comes back at unit length: (0, 3, 4) divided by 5.
    EXPECT_EQ(axis, Vec3(0, 0.6f, 0.8f));
    // Equality has a tolerance: 0.01 degrees apart counts as equal, a whole degree does not.
    EXPECT_EQ(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 30.01f, 0));
    EXPECT_NE(Quaternion::Euler(0, 30, 0), Quaternion::Euler(0, 31, 0));
    EXPECT_EQ(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity);
    // A zero quaternion has no length to divide by, so normalizing it falls back to the identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion(), Quaternion::identity);
}

}  // namespace
}  // namespace landrix
