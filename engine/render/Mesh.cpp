/*
 * Builds triangle lists in which the order of three indices decides the visible side. AddFace and
 * Append both add to the end, so they note the vertex count first and offset their indices by it,
 * and both correct the winding: AddFace against a point inside the solid, Append against a
 * mirroring placement.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace landrix {
namespace {
// Determinant of the upper-left 3x3 part; Append needs its sign, which is negative when the
// placement mirrors.
float Determinant3x3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}
}  // namespace

Bounds Mesh::GetBounds() const {
    if (_vertices.empty()) return Bounds();
    // Starts at the first vertex, so the origin is not drawn into the bounds.
    Bounds bounds(_vertices.front().Position, Vec3::zero);
    for (const auto& vertex : _vertices) bounds.Encapsulate(vertex.Position);
    return bounds;
}

int Mesh::AddVertex(MeshVertex vertex) {
    _vertices.push_back(vertex);
    return static_cast<int>(_vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    _triangles.insert(_triangles.end(), {a, b, c});
}

void Mesh::AddFace(const std::vector<Vec3>& corners, const std::vector<Vec2>& uvs, Color32 color, Vec3 inside) {
    if (corners.size() < 3) return;
    const Vec3 normal = Vec3::Cross(corners[1] - corners[0], corners[2] - corners[0]);
    const bool reversed = Vec3::Dot(normal, corners[0] - inside) < 0.0f;
    const int first = static_cast<int>(_vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corner and UV are picked by the same index, so a reversed face keeps its picture on the
        // right corners.
        const std::size_t k = reversed ? corners.size() - 1 - i : i;
        AddVertex({corners[k], color, k < uvs.size() ? uvs[k] : Vec2()});
    }
    // A fan from the first corner, which is why the face must be convex: four corners give (0, 1,
    // 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) AddTriangle(first, first + i, first + i + 1);
}

void Mesh::Append(const Mesh& other, const Matrix4x4& placement) {
    const int first = static_cast<int>(_vertices.size());
    for (MeshVertex vertex : other._vertices) {
        vertex.Position = placement.MultiplyPoint3x4(vertex.Position);
        _vertices.push_back(vertex);
    }
    const bool mirrored = Determinant3x3(placement) < 0.0f;
    for (std::size_t i = 0; i + 2 < other._triangles.size(); i += 3) {
        const int a = first + other._triangles[i];
        const int b = first + other._triangles[i + 1];
        const int c = first + other._triangles[i + 2];
        if (mirrored) AddTriangle(a, c, b);
        else AddTriangle(a, b, c);
    }
}

void Mesh::SetColor(Color32 color) {
    for (auto& vertex : _vertices) vertex.Color = color;
}

}  // namespace landrix
