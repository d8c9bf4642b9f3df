#pragma once

namespace landrix {

// Switches of game features, one configuration section.
struct FeaturesConfig {
    // Whether the land of filled lines burns away; read once per turn.
    bool IsBurningFilledLinesEnabled = false;
};

}  // namespace landrix
