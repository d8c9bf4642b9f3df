/*
 * Checks the stock solids by their geometry instead of by lists of vertices: triangle count,
 * bounds, outward faces and a closed surface. One parameterised test puts the solids through the
 * same checks; the others cover meshes appended under a transform and the flat quad, which has no
 * middle to face away from.
 */
#include "engine/render/MeshPrimitives.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Quaternion.h"

namespace landrix {
namespace {

// Make is a function so that the mesh is built inside the test and not while the cases are
// registered. Size is the expected bounding box, which can differ from the arguments: the cylinder
// of radius 1 and height 2 measures 2 x 2 x 1.73.
struct PrimitiveCase {
    const char* Name;
    std::function<Mesh()> Make;
    Vec3 Size;
    std::size_t Triangles;
};

class MeshPrimitivesTest : public ::testing::TestWithParam<PrimitiveCase> {};

// Every triangle's front faces away from the solid's middle, so a camera outside it sees its
// near side; and the faces close the solid: their areas, weighted by normals, sum to nothing.
void ExpectClosedAndOutward(const Mesh& mesh) {
    const Vec3 middle = mesh.GetBounds().center;
    Vec3 total;
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vec3 a = v[static_cast<std::size_t>(t[i])].Position, b = v[static_cast<std::size_t>(t[i + 1])].Position,
                   c = v[static_cast<std::size_t>(t[i + 2])].Position;
        // The cross product is twice as long as the triangle's area, which gives the sum below its
        // weighting.
        const Vec3 normal = Vec3::Cross(b - a, c - a);
        // Compares the normal with the direction from the middle to the triangle's centre. This
        // holds for convex solids only; a triangle without area fails too, as its normal is zero.
        EXPECT_GT(Vec3::Dot(normal, (a + b + c) / 3.0f - middle), 0.0f) << "triangle " << i / 3;
        total = total + normal;
    }
    // Opposite faces cancel out, so a missing or doubled face leaves a remainder; the tolerance is
    // for rounding.
    EXPECT_NEAR(total.magnitude(), 0.0f, 1e-3f);
}

TEST_P(MeshPrimitivesTest, IsClosedFacesOutwardAndFillsItsSize) {
    const PrimitiveCase& c = GetParam();
    const Mesh mesh = c.Make();
    EXPECT_EQ(mesh.TriangleCount(), c.Triangles);
    EXPECT_EQ(mesh.GetBounds().size(), c.Size);
    EXPECT_EQ(mesh.GetBounds().center, Vec3::zero);
    ExpectClosedAndOutward(mesh);
}

const Color32 kTan(200, 160, 100, 255);

// Triangle counts follow from the faces: the prism has two ends and three sides of two, 8; the
// pyramid a base of two and four sides, 6; the hexagonal cylinder two caps of four and six sides
// of two, 20.
INSTANTIATE_TEST_SUITE_P(
    Solids, MeshPrimitivesTest,
    ::testing::Values(PrimitiveCase{"Box", [] { return MeshPrimitives::Box(Vec3(1, 2, 3), kTan); }, Vec3(1, 2, 3), 12},
                      PrimitiveCase{"Prism", [] { return MeshPrimitives::Prism(Vec3(2, 1, 3), kTan); }, Vec3(2, 1, 3), 8},
                      PrimitiveCase{"Pyramid", [] { return MeshPrimitives::Pyramid(Vec3(2, 1, 2), kTan); }, Vec3(2, 1, 2), 6},
                      // A hexagon: its cap's corners lie at x = +-r, z = +-r sin 60.
                      PrimitiveCase{"Cylinder", [] { return MeshPrimitives::Cylinder(1, 2, 6, kTan); },
                                    Vec3(2, 2, 1.7320508f), 4 + 4 + 12},
                      PrimitiveCase{"Cone", [] { return MeshPrimitives::Cone(1, 2, 4, kTan); }, Vec3(2, 2, 2), 2 + 4}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& info) { return info.param.Name; });

TEST(MeshCompositionTest, PrimitivesPlacedIntoOneMeshKeepTheirColoursAndStayOutwardUnderAMirror) {
    Mesh house;
    house.Append(MeshPrimitives::Box(Vec3(2, 1, 2), Color32(255, 255, 255, 255)));
    Mesh roof = MeshPrimitives::Prism(Vec3(2, 1, 2), Color32(0, 0, 0, 255));
    // The box spans y from -0.5 to 0.5 and the raised prism from 0.5 to 1.5, so together they are
    // 2 high.
    house.Append(roof, Matrix4x4::Translate(Vec3(0, 1, 0)));
    EXPECT_EQ(house.TriangleCount(), 12u + 8u);
    EXPECT_EQ(house.GetBounds().size(), Vec3(2, 2, 2));
    // Appended vertices go behind the existing ones, so the last one belongs to the roof and keeps
    // its black.
    EXPECT_EQ(house.Vertices().back().Color, Color32(0, 0, 0, 255));

    Mesh mirrored;
    // Mirroring one axis reverses the winding of the triangles, so Append has to swap it back or
    // the faces would point inwards.
    mirrored.Append(MeshPrimitives::Pyramid(Vec3(2, 1, 2), Color32()), Matrix4x4::Scale(Vec3(-1, 1, 1)));
    ExpectClosedAndOutward(mirrored);
}

TEST(MeshCompositionTest, AQuadFacesACameraLookingAlongZ) {
    const Mesh quad = MeshPrimitives::Quad(Vec2(2, 1), Color32());
    ASSERT_EQ(quad.TriangleCount(), 2u);
    const auto& v = quad.Vertices();
    const auto& t = quad.Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
        const Vec3 normal = Vec3::Cross(v[static_cast<std::size_t>(t[i + 1])].Position - v[static_cast<std::size_t>(t[i])].Position,
                                        v[static_cast<std::size_t>(t[i + 2])].Position - v[static_cast<std::size_t>(t[i])].Position);
        // A camera looking along +z sees faces whose normal points back at it, towards -z.
        EXPECT_LT(normal.z, 0.0f);
    }
}

}  // namespace
}  // namespace landrix
