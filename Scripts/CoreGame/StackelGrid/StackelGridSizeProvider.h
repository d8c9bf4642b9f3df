#pragma once

#include "engine/math/Vec2.h"
#include "engine/math/Vec2Int.h"
#include "engine/math/Vec3.h"

namespace landrix {

// The board's dimensions, fixed by the level scene's board marker (its size in cells and its world
// position). Cells are one world unit wide.
class StackelGridSizeProvider {
public:
    // boundsSize: (columns, rows); center: the marker's world position.
    StackelGridSizeProvider(Vec2Int boundsSize, Vec3 center)
        : _cellsCount(boundsSize),
          _boardFieldSize(static_cast<float>(boundsSize.x), static_cast<float>(boundsSize.y)),
          _gridCenter(center) {}

    // (columns, rows) in world units.
    Vec2 BoardFieldSize() const { return _boardFieldSize; }
    Vec3 GridCenter() const { return _gridCenter; }
    float CellSize() const { return 1.0f; }
    // (columns, rows).
    Vec2Int CellsCount() const { return _cellsCount; }

private:
    Vec2Int _cellsCount;
    Vec2 _boardFieldSize;
    Vec3 _gridCenter;
};

}  // namespace landrix
