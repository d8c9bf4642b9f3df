#pragma once

#include "engine/math/Color.h"

namespace landrix {

// The blocks' looks: at rest, and while their figure is held (a little brighter).
struct CurrentFigureControllerConfig {
    Color DefaultFigureLook = Color::white;
    Color ActiveFigureLook{1.25f, 1.25f, 1.15f, 1.0f};
};

}  // namespace landrix
