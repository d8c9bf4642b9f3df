/*
 * Assembles the board's meshes from coloured primitives and keeps each finished one in a cache.
 * The public functions turn their arguments into a cache key and pass a builder that runs only
 * when that key is new. Land and building builders start from a slab and stack parts on its top
 * face, while the parachute and the cell markers have no slab. Part positions are centres, so a
 * part standing on a surface is raised by half its height.
 */
#include "Scripts/CoreGame/Blocks/BoardMeshes.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshPrimitives.h"

namespace landrix::BoardMeshes {
namespace {

// Slightly less than the one-unit cell, which leaves a gap of 0.06 between neighbouring slabs.
constexpr float SlabSize = 0.94f;
constexpr float SlabHeight = 0.3f;
// The slab is centred on the origin, so its upper face is at 0.15; the builders measure their
// parts from there.
constexpr float Top = SlabHeight / 2.0f;

const Color32 Grass(118, 186, 76, 255);
const Color32 DarkGrass(84, 150, 58, 255);
const Color32 Trunk(112, 78, 48, 255);
const Color32 Leaves(38, 112, 52, 255);
const Color32 Rock(128, 124, 118, 255);
const Color32 Snow(240, 242, 246, 255);
const Color32 Water(64, 148, 226, 255);
const Color32 Bank(176, 152, 100, 255);
const Color32 Wall(226, 214, 190, 255);
const Color32 Roof(178, 64, 48, 255);
const Color32 Wood(150, 104, 60, 255);
const Color32 Metal(150, 164, 178, 255);
const Color32 Stone(110, 110, 116, 255);

// Turns the part about its own origin first and then moves it to `at`, so the turn does not swing
// the offset.
void Add(Mesh& mesh, const Mesh& part, Vec3 at, Quaternion turn = Quaternion::identity) {
    mesh.Append(part, Matrix4x4::TRS(at, turn, Vec3::one));
}

Mesh Slab(ReliefType relief, float shade) {
    const Color32 base = SlabColor(relief);
    // Caps the brightened channel at 255, since a larger value would not fit the byte. A channel
    // of 118 at shade 1.06 gives 125.
    const auto scaled = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::fmin(255.0f, static_cast<float>(channel) * shade));
    };
    return MeshPrimitives::Box(Vec3(SlabSize, SlabHeight, SlabSize), Color32(scaled(base.r), scaled(base.g), scaled(base.b), 255));
}

// `at` is the foot of the trunk. The trunk fills the lowest 0.35 of the height and the cone sits
// directly on it, so the tip ends at 1.1 times `height`: 0.605 for a tree of 0.55.
void Tree(Mesh& mesh, Vec3 at, float height) {
    Add(mesh, MeshPrimitives::Cylinder(0.04f, height * 0.35f, 5, Trunk), at + Vec3(0.0f, height * 0.175f, 0.0f));
    Add(mesh, MeshPrimitives::Cone(0.16f, height * 0.75f, 6, Leaves), at + Vec3(0.0f, height * 0.35f + height * 0.375f, 0.0f));
}

void Peak(Mesh& mesh, Vec3 at, float width, float height) {
    Add(mesh, MeshPrimitives::Pyramid(Vec3(width, height, width), Rock), at + Vec3(0.0f, height / 2.0f, 0.0f));
    // The cap takes 0.3 of both width and height, so its slopes match the rock's. The extra 0.005
    // lifts it just clear of the rock faces, which would otherwise coincide with it and flicker.
    // For a height of 0.55 it spans 0.39 to 0.555.
    const float cap = height * 0.3f;
    Add(mesh, MeshPrimitives::Pyramid(Vec3(width * 0.3f, cap, width * 0.3f), Snow),
        at + Vec3(0.0f, height - cap / 2.0f + 0.005f, 0.0f));
}

Mesh LandTop(ReliefType relief, int variant) {
    Mesh mesh = Slab(relief, 1.0f);
    const Vec3 top(0.0f, Top, 0.0f);
    // Mirrors some of the parts for odd variants, so that neighbouring blocks of one land look
    // less alike.
    const float flip = variant % 2 == 0 ? 1.0f : -1.0f;
    switch (relief) {
        case ReliefType::Plain:
            // The first two tufts stay put and the other two change sides with `flip`.
            for (const auto& [x, z] : {std::pair{-0.25f, -0.2f}, {0.2f, 0.25f}, {0.05f * flip, -0.05f}, {-0.2f * flip, 0.25f}}) {
                Add(mesh, MeshPrimitives::Pyramid(Vec3(0.12f, 0.12f, 0.12f), DarkGrass), top + Vec3(x, 0.06f, z));
            }
            break;
        case ReliefType::Forest:
            Tree(mesh, top + Vec3(-0.2f * flip, 0.0f, 0.18f), 0.55f);
            // The remainder gives heights of 0.45, 0.5 or 0.55. Together with `flip` this makes
            // six different forests.
            Tree(mesh, top + Vec3(0.2f * flip, 0.0f, -0.15f), 0.45f + 0.05f * static_cast<float>(variant % 3));
            Tree(mesh, top + Vec3(-0.1f, 0.0f, -0.25f), 0.35f);
            break;
        case ReliefType::Mountains:
            Peak(mesh, top + Vec3(-0.1f * flip, 0.0f, 0.05f), 0.6f, 0.55f + 0.05f * static_cast<float>(variant % 3));
            Peak(mesh, top + Vec3(0.22f * flip, 0.0f, -0.2f), 0.36f, 0.32f);
            break;
        case ReliefType::River:
            // The strip is 0.02 thick and centred at 0.011, so its underside clears the slab by
            // 0.001 and the two faces do not fight. Even variants run along z and odd ones along
            // x.
            Add(mesh, MeshPrimitives::Box(Vec3(0.3f, 0.02f, SlabSize), Water), top + Vec3(0.0f, 0.011f, 0.0f),
                Quaternion::Euler(0.0f, variant % 2 == 0 ? 0.0f : 90.0f, 0.0f));
            Add(mesh, MeshPrimitives::Box(Vec3(0.08f, 0.06f, 0.08f), Bank), top + Vec3(0.3f, 0.03f, 0.3f * flip));
            break;
        // Other reliefs have nothing on top and keep the bare slab.
        default:
            break;
    }
    return mesh;
}

Mesh Windmill() {
    Mesh mesh = Slab(ReliefType::BuildingWindmill, 1.0f);
    const Vec3 top(0.0f, Top, 0.0f);
    Add(mesh, MeshPrimitives::Cylinder(0.18f, 0.6f, 8, Wall), top + Vec3(0.0f, 0.3f, 0.0f));
    // The roof is 0.22 tall, so its centre is 0.11 above the tower's top at 0.6.
    Add(mesh, MeshPrimitives::Cone(0.22f, 0.22f, 8, Roof), top + Vec3(0.0f, 0.71f, 0.0f));
    // Four sails on the side facing the near edge.
    for (int i = 0; i < 4; ++i) {
        // The sails point to 45, 135, 225 and 315 degrees. Moving each by half its length along
        // its turned up axis brings the inner ends together at the hub, which sits at z -0.2, just
        // outside the tower's radius of 0.18.
        const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, 45.0f + 90.0f * static_cast<float>(i));
        Add(mesh, MeshPrimitives::Box(Vec3(0.07f, 0.34f, 0.02f), Wood), top + Vec3(0.0f, 0.55f, -0.2f) + turn * Vec3(0.0f, 0.17f, 0.0f), turn);
    }
    return mesh;
}

Mesh Sawmill() {
    Mesh mesh = Slab(ReliefType::BuildingSawmill, 1.0f);
    const Vec3 top(0.0f, Top, 0.0f);
    Add(mesh, MeshPrimitives::Box(Vec3(0.5f, 0.3f, 0.4f), Wood), top + Vec3(-0.1f, 0.15f, 0.1f));
    Add(mesh, MeshPrimitives::Prism(Vec3(0.58f, 0.2f, 0.46f), Roof), top + Vec3(-0.1f, 0.4f, 0.1f), Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Logs waiting at the saw, and the blade.
    for (int i = 0; i < 3; ++i) {
        // Two logs lie side by side at z -0.28 and -0.18, and the third lies 0.09 higher, over the
        // first. The turn lays the upright cylinders along x.
        Add(mesh, MeshPrimitives::Cylinder(0.05f, 0.4f, 6, Trunk), top + Vec3(0.25f, 0.05f + 0.09f * static_cast<float>(i == 2), -0.28f + 0.1f * static_cast<float>(i % 2)),
            Quaternion::Euler(0.0f, 0.0f, 90.0f));
    }
    // The quarter turn about x stands the flat disc on its edge.
    Add(mesh, MeshPrimitives::Cylinder(0.12f, 0.02f, 10, Metal), top + Vec3(0.3f, 0.14f, 0.15f), Quaternion::Euler(90.0f, 0.0f, 0.0f));
    return mesh;
}

Mesh Quarry() {
    Mesh mesh = Slab(ReliefType::BuildingQuarry, 1.0f);
    const Vec3 top(0.0f, Top, 0.0f);
    // A stepped pit of grey blocks with a cut stone pile and a crane.
    Add(mesh, MeshPrimitives::Box(Vec3(0.7f, 0.08f, 0.7f), Stone), top + Vec3(0.0f, 0.04f, 0.0f));
    // Rests on the bottom step, which ends at 0.08, and fills 0.08 to 0.16. The two stones below
    // also start at 0.08.
    Add(mesh, MeshPrimitives::Box(Vec3(0.45f, 0.08f, 0.45f), Rock), top + Vec3(-0.08f, 0.12f, 0.08f));
    Add(mesh, MeshPrimitives::Box(Vec3(0.14f, 0.14f, 0.14f), Snow), top + Vec3(0.22f, 0.15f, -0.2f));
    Add(mesh, MeshPrimitives::Box(Vec3(0.12f, 0.12f, 0.12f), Snow), top + Vec3(0.08f, 0.14f, -0.26f));
    Add(mesh, MeshPrimitives::Box(Vec3(0.05f, 0.7f, 0.05f), Roof), top + Vec3(0.3f, 0.35f, 0.3f));
    Add(mesh, MeshPrimitives::Box(Vec3(0.5f, 0.05f, 0.05f), Roof), top + Vec3(0.1f, 0.68f, 0.3f));
    return mesh;
}

Mesh WaterPump() {
    Mesh mesh = Slab(ReliefType::BuildingWaterPump, 1.0f);
    const Vec3 top(0.0f, Top, 0.0f);
    // A water tower: a blue tank on four legs, with its pipe down to the slab.
    for (const auto& [x, z] : {std::pair{-0.15f, -0.15f}, {0.15f, -0.15f}, {-0.15f, 0.15f}, {0.15f, 0.15f}}) {
        Add(mesh, MeshPrimitives::Box(Vec3(0.04f, 0.4f, 0.04f), Metal), top + Vec3(x, 0.2f, z));
    }
    // The tank spans 0.4 to 0.68, so it begins where the legs end and its lid begins where it
    // ends.
    Add(mesh, MeshPrimitives::Cylinder(0.24f, 0.28f, 10, Water), top + Vec3(0.0f, 0.54f, 0.0f));
    Add(mesh, MeshPrimitives::Cone(0.26f, 0.12f, 10, Metal), top + Vec3(0.0f, 0.74f, 0.0f));
    Add(mesh, MeshPrimitives::Cylinder(0.03f, 0.4f, 6, Metal), top + Vec3(0.28f, 0.2f, 0.0f));
    return mesh;
}

Mesh ParachuteMesh(Color32 canopy) {
    Mesh mesh;
    const Color32 stripe(250, 240, 226, 255);
    // A canopy of eight alternating panels, with four cords down to the building's top.
    for (int i = 0; i < 8; ++i) {
        // The panels are 45 degrees apart, each pushed 0.18 outwards along its own turned axis, so
        // they overlap into a ring.
        const Quaternion turn = Quaternion::Euler(0.0f, 45.0f * static_cast<float>(i), 0.0f);
        Add(mesh, MeshPrimitives::Pyramid(Vec3(0.42f, 0.3f, 0.42f), i % 2 == 0 ? canopy : stripe),
            Vec3(0.0f, 1.45f, 0.0f) + turn * Vec3(0.0f, 0.0f, 0.18f), turn);
    }
    for (const auto& [x, z] : {std::pair{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}}) {
        const Vec3 from(x * 0.5f, 0.9f, z * 0.5f);
        // The cords spread outwards as they rise, from 0.15 to 0.36 on each axis, and end at 1.35,
        // inside the panels, which begin at 1.3.
        const Vec3 to(x * 1.2f, 1.35f, z * 1.2f);
        const Vec3 middle = (from + to) * 0.5f;
        // A box as long as the cord, centred halfway along it and turned from upright to the
        // cord's direction.
        Add(mesh, MeshPrimitives::Box(Vec3(0.015f, (to - from).magnitude(), 0.015f), Wood), middle,
            Quaternion::FromToRotation(Vec3::up, (to - from).normalized()));
    }
    return mesh;
}

int Variant(const std::string& key) {
    int variant = 0;
    for (auto it = key.rbegin(); it != key.rend() && *it >= '0' && *it <= '9'; ++it) variant = variant * 10 + (*it - '0');
    return variant;
}

// Runs `make` only for a key not seen before, so the key must contain everything that changes the
// result. The map is never emptied and keeps its meshes alive. Each builder type gets its own
// instance of this template and so its own map. There is no lock.
template <class Make>
std::shared_ptr<const Mesh> Cached(const std::string& key, Make make) {
    static std::map<std::string, std::shared_ptr<const Mesh>> cache;
    auto& entry = cache[key];
    if (!entry) entry = std::make_shared<const Mesh>(make());
    return entry;
}

}  // namespace

Color32 SlabColor(ReliefType relief) {
    switch (relief) {
        case ReliefType::Plain: return Grass;
        case ReliefType::Forest: return Color32(70, 136, 62, 255);
        case ReliefType::Mountains: return Color32(150, 138, 120, 255);
        case ReliefType::River: return Color32(92, 170, 110, 255);
        default: return Color32(168, 168, 160, 255);
    }
}

std::shared_ptr<const Mesh> ForKey(const std::string& key, ReliefType relief) {
    // The relief belongs in the key because the same mesh key gives a different mesh for another
    // relief.
    const std::string cacheKey = key + "#" + std::to_string(static_cast<int>(relief));
    const bool land = key.find("/Land_") != std::string::npos;
    const bool box = key.find("/Box_") != std::string::npos;
    const int variant = Variant(key);
    return Cached(cacheKey, [&] {
        if (land) return LandTop(relief, variant);
        // Box slabs of odd variants are 6 percent brighter, which tells neighbours apart; other
        // keys keep the plain colour.
        return Slab(relief, box ? 1.0f + 0.06f * static_cast<float>(variant % 2) : 1.0f);
    });
}

std::shared_ptr<const Mesh> Building(ReliefType building) {
    return Cached("Building#" + std::to_string(static_cast<int>(building)), [&] {
        switch (building) {
            case ReliefType::BuildingWindmill: return Windmill();
            case ReliefType::BuildingSawmill: return Sawmill();
            case ReliefType::BuildingQuarry: return Quarry();
            case ReliefType::BuildingWaterPump: return WaterPump();
            // Any other value gets a bare slab in its own slab colour.
            default: return Slab(building, 1.0f);
        }
    });
}

Color32 CanopyColor(const std::string& key) {
    if (key == "Parachutes/Windmill") return Color32(236, 178, 48, 255);
    if (key == "Parachutes/Sawmill") return Color32(200, 112, 56, 255);
    if (key == "Parachutes/Quarry") return Color32(150, 96, 170, 255);
    if (key == "Parachutes/WaterPump") return Color32(60, 140, 220, 255);
    return Color32(246, 108, 72, 255);
}

std::shared_ptr<const Mesh> Parachute(const std::string& key) {
    return Cached("Parachute#" + key, [&] { return ParachuteMesh(CanopyColor(key)); });
}

std::shared_ptr<const Mesh> CellTile(float inset) {
    return Cached("CellTile#" + std::to_string(inset), [&] {
        // The inset comes off both sides, so 0.05 gives a tile 0.9 wide; it must stay below 0.5
        // for a tile to remain.
        return MeshPrimitives::Box(Vec3(1.0f - 2.0f * inset, 0.02f, 1.0f - 2.0f * inset), Color32(255, 255, 255, 255));
    });
}

std::shared_ptr<const Mesh> CellEdge(float width) {
    return Cached("CellEdge#" + std::to_string(width), [&] {
        Mesh mesh;
        // Shifted inwards by half its width so the outer face lies on the cell's edge: a width of
        // 0.1 is centred at 0.45 and ends at 0.5.
        Add(mesh, MeshPrimitives::Box(Vec3(1.0f, 0.03f, width), Color32(255, 255, 255, 255)), Vec3(0.0f, 0.0f, 0.5f - width / 2.0f));
        return mesh;
    });
}

}  // namespace landrix::BoardMeshes
