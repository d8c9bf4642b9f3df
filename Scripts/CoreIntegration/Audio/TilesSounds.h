#pragma once

#include <cstdint>

namespace landrix {

// The board's figure sounds while a figure is dragged and landed.
enum class TilesSounds : std::int32_t {
    Switch = 0,
    DropStart = 1,
    DropEnd = 2,
    Rotate = 3,
    Move = 4,
};

}  // namespace landrix
