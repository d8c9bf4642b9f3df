/*
 * Checks the conversions between local and world space. One test works through a single parent and
 * child with known numbers. The parameterized one sends values through a chain of three nodes and
 * back, so it needs no expected numbers of its own and can run on awkward mixes of scale and
 * rotation. The last covers a scale of zero, which has no true inverse. Comparisons allow a small
 * tolerance, since chained float arithmetic does not give exact results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/scene/SceneTestSupport.h"

namespace landrix {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Compares the angle between the two instead of their components, because a quaternion and its
// negative stand for the same rotation.
void ExpectSameRotation(Quaternion actual, Quaternion expected, const std::string& what) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.01f) << what;
}

class TransformTest : public testing::SceneFixture {
protected:
    void SetUp() override { scenes.CreateScene("Main"); }

    // The values are local to the parent. A null parent makes a root, for which they are world
    // values too.
    static Transform& MakeNode(const char* name, Transform* parent, Vec3 position, Vec3 euler, Vec3 scale) {
        Transform& node = GameObject::Create(name, parent).GetTransform();
        node.SetLocalPosition(position);
        node.SetLocalEulerAngles(euler);
        node.SetLocalScale(scale);
        return node;
    }
};

TEST_F(TransformTest, ALocalPointFollowsTheParentsScaleRotationAndPosition) {
    // 90 degrees about y turns x (right) into -z (back) in the left-handed frame.
    Transform& parent = MakeNode("Parent", nullptr, {1, 2, 3}, {0, 90, 0}, {2, 2, 2});
    Transform& child = MakeNode("Child", &parent, {1, 0, 0}, {0, 0, 0}, {1, 1, 1});
    // Scale comes first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns into (0,
    // 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
    ExpectNear(child.Position(), {1, 2, 1}, "world position");
    ExpectNear(child.Forward(), {1, 0, 0}, "forward turned to the right");
    ExpectNear(child.LossyScale(), {2, 2, 2}, "lossy scale");
    // Both calls turn forward into right and ignore the parent's position. They differ in that the
    // vector is also doubled by the scale.
    ExpectNear(parent.TransformVector({0, 0, 1}), {2, 0, 0}, "vector with scale");
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0}, "direction without scale");
}

// The two ancestors of the leaf in one run of the round trip test. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct ChainCase {
    const char* name;
    Vec3 parentPosition, parentEuler, parentScale;
    Vec3 middlePosition, middleEuler, middleScale;
};

class TransformRoundTripTest : public TransformTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(TransformRoundTripTest, WorldAndLocalValuesConvertBothWays) {
    const ChainCase& c = GetParam();
    Transform& parent = MakeNode("Parent", nullptr, c.parentPosition, c.parentEuler, c.parentScale);
    Transform& middle = MakeNode("Middle", &parent, c.middlePosition, c.middleEuler, c.middleScale);
    // The leaf is the same in each case, so a failure in one case alone points to its ancestors.
    Transform& leaf = MakeNode("Leaf", &middle, {0.5f, -1, 2}, {10, 20, 30}, {1, 1, 1});

    // The components differ in size and sign, so a swapped axis or a lost sign cannot go
    // unnoticed.
    const Vec3 point{3, -4, 5};
    ExpectNear(leaf.InverseTransformPoint(leaf.TransformPoint(point)), point,
               "point through the chain and back");
    ExpectNear(leaf.TransformPoint(leaf.InverseTransformPoint(point)), point,
               "world point to local and back");
    ExpectNear(leaf.InverseTransformVector(leaf.TransformVector(point)), point,
               "vector through the chain and back");
    ExpectNear(leaf.InverseTransformDirection(leaf.TransformDirection(point)), point, "direction and back");
    ExpectNear(leaf.Position(), middle.TransformPoint(leaf.LocalPosition()),
               "world position from the parent");
    ExpectNear(leaf.LocalToWorldMatrix().MultiplyPoint3x4(point), leaf.TransformPoint(point),
               "matrix agrees");
    ExpectNear(leaf.WorldToLocalMatrix().MultiplyPoint3x4(leaf.TransformPoint(point)), point,
               "inverse matrix");

    const Vec3 target{-7, 8, 0.25f};
    const Quaternion turn = Quaternion::Euler(15, -40, 70);
    // The target is in world space, so the leaf's local values must be worked out back through
    // both ancestors.
    leaf.SetPositionAndRotation(target, turn);
    ExpectNear(leaf.Position(), target, "world position set");
    ExpectSameRotation(leaf.Rotation(), turn, "world rotation set");

    // The leaf moves up past the middle node. Passing true keeps its world placement, so its local
    // values have to change.
    leaf.SetParent(&parent, true);
    ExpectNear(leaf.Position(), target, "world position kept through SetParent");
    ExpectSameRotation(leaf.Rotation(), turn, "world rotation kept through SetParent");

    // Read after the first move, when it is relative to the outer parent. Passing false keeps
    // these same numbers under the middle node, so the leaf jumps in the world.
    const Vec3 local = leaf.LocalPosition();
    leaf.SetParent(&middle, false);
    ExpectNear(leaf.LocalPosition(), local, "local position kept when the world position need not stay");
}

// The cases get harder as they go. Unequal scales under turned nodes produce shear, which a single
// position, rotation and scale cannot express, yet points must still convert both ways. The
// negative x scale in the last case mirrors space, which a rotation alone cannot do.
INSTANTIATE_TEST_SUITE_P(
    Chains, TransformRoundTripTest,
    ::testing::Values(
        ChainCase{"Identity", {}, {}, {1, 1, 1}, {}, {}, {1, 1, 1}},
        ChainCase{"UniformScaleAndTurns",
                  {1, 2, 3},
                  {0, 90, 0},
                  {2, 2, 2},
                  {0, 1, 0},
                  {30, 0, 45},
                  {0.5f, 0.5f, 0.5f}},
        ChainCase{"NonUniformScaleWithoutTurns", {-3, 0, 1}, {}, {2, 3, 4}, {1, 1, 1}, {}, {0.5f, 2, 1}},
        ChainCase{"NonUniformScaleUnderTurns",
                  {5, -2, 0},
                  {20, 35, -60},
                  {1, 2, 3},
                  {-1, 4, 2},
                  {-45, 10, 80},
                  {3, 1, 0.5f}},
        ChainCase{"MirroredParent", {0, 0, 0}, {0, 0, 90}, {-1, 1, 1}, {2, 0, 0}, {0, 45, 0}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

TEST_F(TransformTest, AZeroScaleCollapsesItsAxisInsteadOfDividingByZero) {
    Transform& flat = MakeNode("Flat", nullptr, {0, 0, 0}, {}, {1, 0, 1});
    // The y scale is 0, so dividing 5 by it would give infinity. That axis reads 0 instead, while
    // x and z, with scale 1, come through unchanged.
    const Vec3 local = flat.InverseTransformPoint({2, 5, 3});
    ExpectNear(local, {2, 0, 3}, "the flattened axis reads 0");
}

}  // namespace
}  // namespace landrix
