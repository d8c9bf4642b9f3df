#pragma once

#include <memory>
#include <string>

#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "engine/math/Color32.h"
#include "engine/render/Mesh.h"

namespace landrix {

// The board's own low-poly meshes, built in code (the recipe is the code): a land block is a slab
// of its land's colour with its kind on top (grass tufts, trees, peaks, water between banks), a
// building cell is its building standing on a slab. Every mesh is one cell wide, centred on the
// block's position with the slab's top 0.15 above it. Built once per key, main thread only.
namespace BoardMeshes {

// "Meshes/Relief/<Land>/Box_NN" is the tray's plain slab, "…/Land_NN" the land with its kind on
// top; NN picks one of a few variants. Any other key gives the slab of the relief.
std::shared_ptr<const Mesh> ForKey(const std::string& key, ReliefType relief);
// The block of a building: windmill, sawmill, quarry or water pump on its slab.
std::shared_ptr<const Mesh> Building(ReliefType building);
// The canopy and cords of a building's parachute, hanging from its top; "Parachutes/<Building>"
// keys give each building its canopy colour, any other key the default one.
std::shared_ptr<const Mesh> Parachute(const std::string& key);
// The canopy's main colour for a parachute key.
Color32 CanopyColor(const std::string& key);
// A flat cell-sized tile lying on the board, white, for previews and hints tinted by their renderer.
std::shared_ptr<const Mesh> CellTile(float inset);
// A thin white bar along one cell edge (x from -0.5 to 0.5 at z = +0.5 - width / 2), lying flat.
std::shared_ptr<const Mesh> CellEdge(float width);

// The slab colour of a land kind (buildings stand on a grey slab).
Color32 SlabColor(ReliefType relief);

}  // namespace BoardMeshes
}  // namespace landrix
