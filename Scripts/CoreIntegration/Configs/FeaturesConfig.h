#pragma once

#include "core/Core/App/Config/ConfigSection.h"

namespace landrix {

// Switches of game features.
class FeaturesConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    // Whether the land of filled lines burns away after paying out; read once per turn.
    bool IsBurningFilledLinesEnabled = false;
};

}  // namespace landrix
