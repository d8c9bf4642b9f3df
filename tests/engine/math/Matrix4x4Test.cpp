/*
 * Checks 4x4 transforms built from position, rotation and scale, as well as projection and look-at
 * matrices. Expected points are mostly computed without a matrix, from quaternion and vector
 * operations or by hand, so the matrix code is not tested against itself. One table of transforms
 * feeds both the composition and the inverse test. Matrices act on column vectors, so in a product
 * the rightmost factor applies first.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathPrinters.h"

namespace landrix {
namespace {

// The angles are in degrees, as Quaternion::Euler takes them.
struct TrsCase {
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

// No scale may have a zero component, because the inverse test expects each of these matrices to
// be invertible.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {30, -45, 10}, {2, 3, 0.5f}},
    {{10, -20, 0.25f}, {170, 10, 280}, {0.5f, 0.5f, 4}},
};

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
    for (const TrsCase& c : kTrsCases) {
        Quaternion rotation = Quaternion::Euler(c.euler);
        Matrix4x4 m = Matrix4x4::TRS(c.position, rotation, c.scale);
        for (Vec3 p : points) {
            Vec3 expected = c.position + rotation * Vec3::Scale(c.scale, p);
            EXPECT_EQ(m.MultiplyPoint3x4(p), expected);
            EXPECT_EQ(m.MultiplyPoint(p), expected);
            // Directions are scaled and rotated but not moved, so the position is missing from the
            // expected value.
            EXPECT_EQ(m.MultiplyVector(p), rotation * Vec3::Scale(c.scale, p));
        }
        EXPECT_EQ(m,
                  Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(c.scale));
    }
}

TEST(Matrix4x4Test, TheInverseOfATrsMatrixUndoesIt) {
    for (const TrsCase& c : kTrsCases) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        Matrix4x4 inverse = m.inverse();
        // Both orders are checked because matrix multiplication does not commute.
        EXPECT_EQ(m * inverse, Matrix4x4::identity);
        EXPECT_EQ(inverse * m, Matrix4x4::identity);
        Vec3 p(3, -1, 7);
        EXPECT_EQ(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
        EXPECT_EQ(Matrix4x4::Inverse(inverse), m);
    }
    // Flattening y makes the determinant 0, so no inverse exists and the zero matrix is returned
    // instead.
    EXPECT_EQ(Matrix4x4::Scale(Vec3(1, 0, 1)).inverse(), Matrix4x4::zero);
    // Far away and small: the inverse keeps the point to a few float steps of its magnitude.
    Matrix4x4 far =
        Matrix4x4::TRS(Vec3(1000, -2000, 500), Quaternion::Euler(10, 20, 30), Vec3(0.01f, 0.01f, 0.01f));
    // Undoing the 0.01 scale multiplies by 100, so offsets reach about 200000, where neighbouring
    // floats lie about 0.016 apart. That is why the tolerance is as wide as 0.05.
    Vec3 back = far.inverse().MultiplyPoint3x4(far.MultiplyPoint3x4(Vec3(30, 40, 50)));
    EXPECT_NEAR(back.x, 30.0f, 0.05f);
    EXPECT_NEAR(back.y, 40.0f, 0.05f);
    EXPECT_NEAR(back.z, 50.0f, 0.05f);
}

TEST(Matrix4x4Test, ATrsMatrixGivesBackItsParts) {
    Quaternion rotation = Quaternion::Euler(20, 75, -30);
    Matrix4x4 m = Matrix4x4::TRS(Vec3(4, 5, 6), rotation, Vec3(2, 3, 4));
    EXPECT_EQ(m.GetPosition(), Vec3(4, 5, 6));
    EXPECT_EQ(m.lossyScale(), Vec3(2, 3, 4));
    EXPECT_LT(Quaternion::Angle(m.rotation(), rotation), 0.01f);
    // A rotation has determinant 1, so only the scale counts: 2 * 3 * 4 = 24.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-3f);
    EXPECT_TRUE(Matrix4x4::identity.isIdentity());
    EXPECT_FALSE(m.isIdentity());
}

TEST(Matrix4x4Test, ElementsAreAddressedByRowAndColumnInColumnMajorStorage) {
    Matrix4x4 m = Matrix4x4::Translate(Vec3(7, 8, 9));
    EXPECT_EQ(m.m03, 7.0f);
    EXPECT_EQ(m(1, 3), 8.0f);
    // The index is column * 4 + row, so 14 is column 3, row 2, the z translation. Row-major
    // storage would instead put the x translation at index 3.
    EXPECT_EQ(m[14], 9.0f);
    EXPECT_EQ(m[3], 0.0f);
    EXPECT_EQ(m.transpose().m30, 7.0f);
    m(2, 1) = 5.0f;
    EXPECT_EQ(m.m21, 5.0f);
    EXPECT_EQ(m[6], 5.0f);
}

TEST(Matrix4x4Test, PerspectiveMapsTheNearAndFarPlanesToClipDepthMinusOneAndOne) {
    Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 101.0f);
    // The view looks along -z.
    EXPECT_EQ(p.MultiplyPoint(Vec3(0, 0, -1)), Vec3(0, 0, -1));
    // MultiplyPoint divides by w, which the bottom row checked below makes equal to -z, the
    // distance in front of the viewer.
    EXPECT_EQ(p.MultiplyPoint(Vec3(0, 0, -101)), Vec3(0, 0, 1));
    // A 90-degree vertical field of view: the top edge at distance d is at height d; aspect 2 widens x.
    EXPECT_EQ(p.MultiplyPoint(Vec3(0, 10, -10)), Vec3(0, 1, p.MultiplyPoint(Vec3(0, 0, -10)).z));
    // At distance 10 the half height is 10, and aspect 2 makes the half width 20, so this point
    // lies on the right edge.
    EXPECT_EQ(p.MultiplyPoint(Vec3(20, 0, -10)).x, 1.0f);
    EXPECT_EQ(p.m32, -1.0f);
    EXPECT_EQ(p.m33, 0.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxOntoTheUnitCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
    EXPECT_EQ(o.MultiplyPoint(Vec3(-4, -2, -0.5f)), Vec3(-1, -1, -1));
    EXPECT_EQ(o.MultiplyPoint(Vec3(4, 2, -10.5f)), Vec3(1, 1, 1));
    // Without a perspective divide, depth is linear: the middle of 0.5 and 10.5 maps to 0.
    EXPECT_EQ(o.MultiplyPoint(Vec3(0, 0, -5.5f)), Vec3(0, 0, 0));
    EXPECT_EQ(o.inverse().MultiplyPoint(Vec3(1, 1, 1)), Vec3(4, 2, -10.5f));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingItsTarget) {
    // The result takes local points to world space, unlike a view matrix: 2 units ahead of the
    // object ends up 2 units along +x from its position.
    Matrix4x4 m = Matrix4x4::LookAt(Vec3(0, 0, -10), Vec3(10, 0, -10), Vec3::up);
    EXPECT_EQ(m.MultiplyVector(Vec3::forward), Vec3::right);
    EXPECT_EQ(m.MultiplyPoint3x4(Vec3(0, 0, 2)), Vec3(2, 0, -10));
}

}  // namespace
}  // namespace landrix
