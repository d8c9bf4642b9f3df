#pragma once

#include <string>

#include "engine/math/Vec3.h"

namespace landrix {

// One floating combo hint while it shows: its text, the world point it is anchored at, and the
// values its animation moves (the HUD draws it from these).
struct LinesComboHintView {
    std::string Text;
    Vec3 WorldPosition;
    float Scale = 0.0f;
    // How far it has risen above its anchor, in UI units.
    float VerticalOffset = 0.0f;
    float Alpha = 1.0f;
};

}  // namespace landrix
