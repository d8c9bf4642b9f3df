#pragma once

#include <cstdint>

namespace landrix {

// How a currency counter moves to a new balance: at once, along the counter's ease, along its own
// curve, or as its settings asset says.
enum class AnimationMode : std::int32_t { Disable = 0, Default = 1, Custom = 2, Config = 3 };

}  // namespace landrix
