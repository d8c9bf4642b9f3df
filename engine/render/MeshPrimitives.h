#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"

namespace landrix {

// Code-built solids, each centred on the middle of its bounds, y up, every face flat (its own
// vertices) with UVs 0..1 across it, fronts outward. Build larger shapes with Mesh::Append.
namespace MeshPrimitives {

Mesh Box(Vec3 size, Color32 color);
// A triangular prism lying along z: its cross-section is a triangle size.x wide at the bottom and
// size.y high with its ridge in the middle; size.z long. A gable roof.
Mesh Prism(Vec3 size, Color32 color);
// A base size.x by size.z, its apex size.y above the base's centre.
Mesh Pyramid(Vec3 size, Color32 color);
// Upright along y; `segments` sides around (at least 3).
Mesh Cylinder(float radius, float height, int segments, Color32 color);
Mesh Cone(float radius, float height, int segments, Color32 color);
// In the xy plane, its front towards -z (to a camera looking along +z).
Mesh Quad(Vec2 size, Color32 color);

}  // namespace MeshPrimitives
}  // namespace landrix
