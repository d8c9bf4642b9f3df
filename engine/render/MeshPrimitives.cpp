/*
 * Builds simple solids out of flat faces passed to Mesh::AddFace. The functions list a face's
 * corners in order around it but need not care about the direction, because AddFace turns the face
 * away from the `inside` point they pass along. That point must therefore lie within the solid,
 * and it differs by shape. The round shapes take their corners from Ring and their cap UVs from
 * RingUVs, which step through the same angles and so match index by index.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace landrix::MeshPrimitives {
namespace {
// For corners listed from the bottom-left through the bottom-right: v runs down, so the lower two
// take v = 1.
const std::vector<Vec2> kQuadUVs{Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};

// Points of a regular polygon around the y axis at height y.
std::vector<Vec3> Ring(float radius, float y, int segments) {
    std::vector<Vec3> ring;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        ring.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
    }
    return ring;
}

// The circle that just fits in the texture, so a cap shows a round cut-out of the picture; v is
// subtracted because it runs down.
std::vector<Vec2> RingUVs(int segments) {
    std::vector<Vec2> uvs;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        uvs.emplace_back(0.5f + 0.5f * std::cos(angle), 0.5f - 0.5f * std::sin(angle));
    }
    return uvs;
}
}  // namespace

Mesh Box(Vec3 size, Color32 color) {
    const Vec3 h = size * 0.5f;
    Mesh mesh;
    const Vec3 axes[3] = {Vec3(h.x, 0, 0), Vec3(0, h.y, 0), Vec3(0, 0, h.z)};
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes in cyclic order: for axis 1 (y) they are z and x, and together they
        // span the face.
        const Vec3 u = axes[(axis + 1) % 3];
        const Vec3 v = axes[(axis + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 centre = axes[axis] * side;
            mesh.AddFace({centre - u - v, centre + u - v, centre + u + v, centre - u + v}, kQuadUVs, color, Vec3::zero);
        }
    }
    return mesh;
}

Mesh Prism(Vec3 size, Color32 color) {
    const Vec3 h = size * 0.5f;
    Mesh mesh;
    // The centroid of the triangle: its corner heights -h.y, -h.y and h.y average to -h.y / 3.
    const Vec3 inside(0, -h.y / 3.0f, 0);
    for (float z : {-h.z, h.z}) {
        mesh.AddFace({Vec3(-h.x, -h.y, z), Vec3(h.x, -h.y, z), Vec3(0, h.y, z)},
                     {Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0)}, color, inside);
    }
    const Vec3 left(-h.x, -h.y, 0), right(h.x, -h.y, 0), ridge(0, h.y, 0);
    const Vec3 along(0, 0, h.z);
    // The three edges of the cross-section, each stretched along z into a rectangle: the floor and
    // the two slopes.
    for (auto [a, b] : {std::pair{left, right}, std::pair{right, ridge}, std::pair{ridge, left}}) {
        mesh.AddFace({a - along, b - along, b + along, a + along}, kQuadUVs, color, inside);
    }
    return mesh;
}

Mesh Pyramid(Vec3 size, Color32 color) {
    const Vec3 h = size * 0.5f;
    Mesh mesh;
    // A quarter of the way up from the base: for a height of 4 the base is at -2 and this point at
    // -1.
    const Vec3 inside(0, -h.y / 2.0f, 0);
    const Vec3 apex(0, h.y, 0);
    const std::vector<Vec3> base{Vec3(-h.x, -h.y, -h.z), Vec3(h.x, -h.y, -h.z), Vec3(h.x, -h.y, h.z),
                                 Vec3(-h.x, -h.y, h.z)};
    mesh.AddFace(base, kQuadUVs, color, inside);
    for (std::size_t i = 0; i < base.size(); ++i) {
        mesh.AddFace({base[i], base[(i + 1) % base.size()], apex}, {Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0)}, color,
                     inside);
    }
    return mesh;
}

Mesh Cylinder(float radius, float height, int segments, Color32 color) {
    // Fewer than three corners make no polygon, and AddFace would drop the caps.
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    Mesh mesh;
    const auto bottom = Ring(radius, -h, segments);
    const auto top = Ring(radius, h, segments);
    mesh.AddFace(bottom, RingUVs(segments), color, Vec3::zero);
    mesh.AddFace(top, RingUVs(segments), color, Vec3::zero);
    for (int i = 0; i < segments; ++i) {
        const auto next = static_cast<std::size_t>((i + 1) % segments);
        const auto k = static_cast<std::size_t>(i);
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        // Uses i + 1 and not the wrapped `next`, so the last side ends at u = 1 instead of running
        // back to 0. With 8 segments side 2 covers 0.25 to 0.375.
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        mesh.AddFace({bottom[k], bottom[next], top[next], top[k]}, {Vec2(u0, 1), Vec2(u1, 1), Vec2(u1, 0), Vec2(u0, 0)},
                     color, Vec3::zero);
    }
    return mesh;
}

Mesh Cone(float radius, float height, int segments, Color32 color) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    Mesh mesh;
    // As in Pyramid, a quarter of the height above the base.
    const Vec3 inside(0, -h / 2.0f, 0);
    const Vec3 apex(0, h, 0);
    const auto base = Ring(radius, -h, segments);
    mesh.AddFace(base, RingUVs(segments), color, inside);
    for (int i = 0; i < segments; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto next = static_cast<std::size_t>((i + 1) % segments);
        mesh.AddFace({base[k], base[next], apex}, {Vec2(0, 1), Vec2(1, 1), Vec2(0.5f, 0)}, color, inside);
    }
    return mesh;
}

Mesh Quad(Vec2 size, Color32 color) {
    const float x = size.x * 0.5f;
    const float y = size.y * 0.5f;
    Mesh mesh;
    // A quad has no inside, so a point behind it at +z stands in for one and turns the front
    // towards -z.
    mesh.AddFace({Vec3(-x, -y, 0), Vec3(-x, y, 0), Vec3(x, y, 0), Vec3(x, -y, 0)},
                 {Vec2(0, 1), Vec2(0, 0), Vec2(1, 0), Vec2(1, 1)}, color, Vec3(0, 0, 1));
    return mesh;
}

}  // namespace landrix::MeshPrimitives
