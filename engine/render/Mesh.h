#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

// A corner of a mesh: position in the mesh's space, colour, texture coordinate (0..1, v down).
struct MeshVertex {
    Vec3 Position;
    Color32 Color;
    Vec2 UV;
};

// Triangles with per-vertex colour and UV. A triangle's front is the side from which its corners
// run clockwise (the side Cross(b - a, c - a) points to); cameras draw fronts only.
class Mesh {
public:
    const std::vector<MeshVertex>& Vertices() const { return _vertices; }
    // Three indices into Vertices a triangle.
    const std::vector<int>& Triangles() const { return _triangles; }
    std::size_t TriangleCount() const { return _triangles.size() / 3; }
    bool Empty() const { return _triangles.empty(); }
    // Around every vertex; empty bounds at the origin for an empty mesh.
    Bounds GetBounds() const;

    // Returns the new vertex's index.
    int AddVertex(MeshVertex vertex);
    void AddTriangle(int a, int b, int c);
    // A flat convex face from its corners in order, turned so that its front faces away from
    // `inside` (a point inside the solid the face belongs to).
    void AddFace(const std::vector<Vec3>& corners, const std::vector<Vec2>& uvs, Color32 color, Vec3 inside);
    // Adds a copy of `other` placed by `placement` (its fronts stay fronts under a mirroring
    // placement), for building one mesh out of several primitives.
    void Append(const Mesh& other, const Matrix4x4& placement = Matrix4x4::identity);
    // Replaces the colour of every vertex.
    void SetColor(Color32 color);

private:
    std::vector<MeshVertex> _vertices;
    std::vector<int> _triangles;
};

}  // namespace landrix
