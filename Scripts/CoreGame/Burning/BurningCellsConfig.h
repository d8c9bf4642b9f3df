#pragma once

#include "engine/math/Vec3.h"

#include "engine/math/Vec3.h"

namespace landrix {

// The burning of filled lines: each land block hops, spins, catches fire and shrinks away, one
// after another along the line.
struct BurningCellsConfig {
    // Height of the hop, world units.
    float BurningJumpHeight = 2.0f;
    // The whole hop, up and down, seconds.
    float BurningJumpDuration = 0.8f;
    float BurningRotateDuration = 0.5f;
    float BurningScaleDownDuration = 0.4f;
    // Stagger between consecutive blocks, seconds.
    float BurningDelayPerBlock = 0.02f;
    // Where the fire shows, from the burning block's centre.
    Vec3 BurningVfxOffset;
};

}  // namespace landrix
