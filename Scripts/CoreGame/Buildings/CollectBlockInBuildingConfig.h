#pragma once

#include "engine/anim/Ease.h"
#include "engine/math/Vec3.h"

namespace landrix {

// How consumed land flies into its building: a hop, then a flight to a point by the building while
// shrinking.
struct CollectBlockInBuildingConfig {
    // Height of the hop above the block, world units.
    float JumpHeight = 0.9f;
    Ease JumpEase = Ease::OutBack;
    float JumpDuration = 0.2f;
    // The flight into the building and the shrink, seconds.
    float MoveDuration = 0.3f;
    Ease MoveEase = Ease::InOutQuad;
    // The flight's end relative to the building's position.
    Vec3 OffsetToTargetMove{0.0f, 0.5f, 0.0f};
    Vec3 TargetScale{0.0f, 0.0f, 0.0f};
    Ease ScaleEase = Ease::InBack;
};

}  // namespace landrix
