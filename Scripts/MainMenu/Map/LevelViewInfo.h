#pragma once

#include "engine/math/Color.h"

namespace landrix {

// The colours of a marker's number view in one state.
struct LevelViewInfo {
    Color BackgroundColor = Color::white;
    Color TextColor = Color::black;
};

}  // namespace landrix
