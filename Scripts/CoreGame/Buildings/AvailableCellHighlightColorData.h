#pragma once

#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "engine/math/Color.h"

namespace landrix {

// The glow of a cell a dragged building could take land from, per land kind.
struct AvailableCellHighlightColorData {
    landrix::ReliefType ReliefType = ReliefType::None;
    Color HighlightColor;
};

}  // namespace landrix
