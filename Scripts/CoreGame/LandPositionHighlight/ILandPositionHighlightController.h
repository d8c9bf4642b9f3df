#pragma once

#include "Scripts/CoreGame/Figures/FigureType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"

namespace landrix {

// The placement preview: a ghost of the dragged figure's shape where it would land.
class ILandPositionHighlightController {
public:
    virtual ~ILandPositionHighlightController() = default;
    // Hides the current preview and shows the one of the type (or the None entry's).
    virtual void ShowHighlightView(FigureType figureType) = 0;
    virtual void HideHighlightView() = 0;
    virtual void UpdateHighlightRotation(FigureType figureType, Quaternion rotation) = 0;
    // Moves the current preview; its colour tells whether the figure fits there.
    virtual void UpdateHighlightPosition(Vec3 position, bool hasEnoughSpaceForLanding) = 0;
};

}  // namespace landrix
