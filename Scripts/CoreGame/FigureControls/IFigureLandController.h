#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

// Where the dragged figure would land, and its landing.
class IFigureLandController {
public:
    virtual ~IFigureLandController() = default;
    // The snapped world position the current figure would land at; none off the board.
    virtual const IReadOnlyReactiveProperty<std::optional<Vec3>>& CurrentLandPosition() const = 0;
    virtual void UpdateLandPositionAtMove() = 0;
    // Started without waiting: its first step takes the figure and its position.
    virtual Task<> LandFigure() = 0;
};

}  // namespace landrix
