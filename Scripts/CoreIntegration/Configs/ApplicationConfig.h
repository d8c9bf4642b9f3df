#pragma once

#include <cstdint>

#include "core/Core/App/Config/ConfigSection.h"

namespace landrix {

// The game's application settings.
class ApplicationConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    // Seconds of scaled frame time between two automatic saves of every profile once the timer
    // runs. Absent, 0 or negative: no automatic saves (never "save every frame").
    std::int32_t AutoSaveCooldown = 0;
};

}  // namespace landrix
