#pragma once

#include "engine/anim/Tween.h"
#include "engine/math/Vec3.h"
#include "Scripts/CoreGame/Blocks/Block.h"

namespace landrix {

// Tweens of a board block's placement, each targeted at the block. They reach the block through a
// pointer: whoever starts one kills it (or the sequence holding it) before the block's figure goes;
// the board's animations die with the level's cancellation token.
class BlockTweens {
public:
    static Tween Move(Block& block, Vec3 end, float duration);
    // Only the height changes.
    static Tween MoveY(Block& block, float end, float duration);
    static Tween Scale(Block& block, Vec3 end, float duration);
    // Through the Euler angles from the current ones to `end`: 360 and more turn that far.
    static Tween Rotate(Block& block, Vec3 end, float duration);
};

}  // namespace landrix
