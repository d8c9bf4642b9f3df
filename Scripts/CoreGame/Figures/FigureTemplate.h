#pragma once

#include <vector>

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "engine/math/Vec3.h"

namespace landrix {

// The shape of one figure type, as content: where its blocks sit relative to the figure's position,
// in cell units (x toward the board's right, z toward its far edge, y up), and the size of its
// pick-up box. Block order matters: block 0 is the one the board snaps to a cell. The position is
// the centre of the shape's cell box, so a snapped figure stands centred over its cells.
struct FigureTemplate {
    landrix::FigureType FigureType = FigureType::None;
    std::vector<Vec3> Blocks;
    Vec3 ColliderSize{1.0f, 1.0f, 1.0f};
    // The point, relative to the figure's position, from which the drag offset is measured: a
    // dragged figure sits that far from the point the pointer carries.
    Vec3 DragOffsetPoint;
};

}  // namespace landrix
