#pragma once

#include "Scripts/CoreGame/DragAndDrop/DragAndDropConfig.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "engine/scene/Camera.h"

namespace landrix::simulation {

// Where a finger goes on the screen to drag tray figures through the board's camera.
struct BoardPointer {
    const Camera& camera;
    const StackelGridArea& grid;
    const DragAndDropConfig& dragConfig;

    Vec2 ScreenOf(Vec3 point) const {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        return Vec2(screen.x, screen.y);
    }
    // Where the pointer goes for the figure's first block to snap onto the cell, the figure held
    // at its full size.
    Vec2 PointerForCell(const Figure& figure, Vec2Int cell) const {
        const Vec3 firstBlock = figure.Blocks().front()->Position() - figure.Position();
        const Vec3 unscaled = Vec3(firstBlock.x / figure.LocalScale().x, 0.0f, firstBlock.z / figure.LocalScale().z);
        Vec3 onBoardPlane = grid.GridIndexToWorldPosition(cell, 0.0f) - unscaled - dragConfig.FingerOffset;
        onBoardPlane.y = 0.0f;
        return ScreenOf(onBoardPlane);
    }
};

}  // namespace landrix::simulation
