/*
 * Turns a list of world points into a flat band mesh and hands it to the MeshRenderer on the same
 * object. The setters store their value and then call Rebuild, which makes a whole new mesh, so
 * one SetPositions costs less than a run of SetPosition calls. Rebuild cuts the stretch between
 * two neighbouring points into pieces, and AddPiece adds a quad for each.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace landrix {
namespace {

// The longest piece of the band, in world units.
constexpr float PieceLength = 0.5f;

// `side` is half the width. The winding is tested rather than fixed, because a mirroring transform
// or a negative width swaps the two edges.
void AddPiece(Mesh& mesh, Vec3 from, Vec3 to, Vec3 side, Color32 color) {
    const int a = mesh.AddVertex({from - side, color, Vec2(0, 0)});
    const int b = mesh.AddVertex({from + side, color, Vec2(1, 0)});
    const int c = mesh.AddVertex({to + side, color, Vec2(1, 1)});
    const int d = mesh.AddVertex({to - side, color, Vec2(0, 1)});
    // Fronts up: seen from above the corners run clockwise.
    if (Vec3::Dot(Vec3::Cross(mesh.Vertices()[b].Position - mesh.Vertices()[a].Position,
                              mesh.Vertices()[c].Position - mesh.Vertices()[a].Position),
                  Vec3::up) >= 0.0f) {
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
    } else {
        mesh.AddTriangle(a, c, b);
        mesh.AddTriangle(a, d, c);
    }
}

}  // namespace

void LineRenderer::SetPositionCount(int count) {
    _positions.resize(static_cast<std::size_t>(std::max(count, 0)));
    Rebuild();
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    // An index outside the list, a negative one included, makes at() throw before anything is
    // rebuilt.
    _positions.at(static_cast<std::size_t>(index)) = position;
    Rebuild();
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
    _positions = std::move(positions);
    Rebuild();
}

void LineRenderer::SetWidth(float width) {
    _width = width;
    Rebuild();
}

void LineRenderer::SetLineColor(Color32 color) {
    _color = color;
    Rebuild();
}

void LineRenderer::Rebuild() {
    auto mesh = std::make_shared<Mesh>();
    // The band is given in world points: undo the object's placement.
    const Matrix4x4 toLocal = GetTransform().WorldToLocalMatrix();
    // Fewer than two points leave the mesh empty, and it still replaces the old band.
    for (std::size_t i = 1; i < _positions.size(); ++i) {
        const Vec3 from = _positions[i - 1];
        const Vec3 to = _positions[i];
        Vec3 along = to - from;
        along.y = 0.0f;
        const float length = along.magnitude();
        // Repeated points and purely vertical steps have no horizontal direction to take `side`
        // from, and would divide by zero below.
        if (length <= 0.0f) continue;
        const Vec3 side = Vec3(-along.z, 0.0f, along.x) * (0.5f * _width / length);
        // A stretch 1.2 long gives ceil(2.4) = 3 pieces of 0.4.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / PieceLength)));
        for (int p = 0; p < pieces; ++p) {
            const Vec3 a = Vec3::Lerp(from, to, static_cast<float>(p) / static_cast<float>(pieces));
            const Vec3 b = Vec3::Lerp(from, to, static_cast<float>(p + 1) / static_cast<float>(pieces));
            AddPiece(*mesh, toLocal.MultiplyPoint3x4(a), toLocal.MultiplyPoint3x4(b), toLocal.MultiplyVector(side),
                     _color);
        }
    }
    Band().SetMesh(std::move(mesh));
}

MeshRenderer& LineRenderer::Band() {
    if (auto* renderer = GetGameObject().GetComponent<MeshRenderer>()) return *renderer;
    return GetGameObject().AddComponent<MeshRenderer>();
}

}  // namespace landrix
