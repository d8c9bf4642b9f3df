/*
 * Builds one sequence for a whole line, with a delayed animation per block, and turns it into a
 * task through AwaitQuietly. The animations refer to the blocks and to this processor, so both
 * must stay alive until the sequence ends or is stopped. Each block is destroyed by the last
 * callback of its own animation.
 */
#include "Scripts/CoreGame/Burning/BurningCellsProcessor.h"

#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "core/Core/Utility/Pools/PoolableParticleVfx.h"
#include "engine/anim/Tweens.h"
#include "Scripts/CoreGame/Blocks/BlockTweens.h"
#include "Scripts/CoreGame/Vfx/AwaitQuietly.h"

namespace landrix {

Task<> BurningCellsProcessor::ProcessLineComboBurningCells(const std::vector<Block*>& blocks,
                                                           CancellationToken cancellationToken,
                                                           bool isVerticalLine) const {
    if (blocks.empty()) return Tasks::CompletedTask();
    const Vec3 rotation = isVerticalLine ? Vec3(360.0f, 0.0f, 0.0f) : Vec3(0.0f, 0.0f, -360.0f);
    const float halfJump = _config.BurningJumpDuration / 2.0f;
    float delay = 0.0f;
    auto burning = Tweens::CreateSequence();
    for (auto* block : blocks) {
        // Each animation goes in at time 0 and its own delay does the staggering: at 0.02 s per
        // block the third starts at 0.04 s.
        burning.Insert(0.0f, GetBlockLineComboBurningAnimation(*block, rotation, halfJump, delay));
        delay += _config.BurningDelayPerBlock;
    }
    return AwaitQuietly(burning, cancellationToken);
}

Sequence BurningCellsProcessor::GetBlockLineComboBurningAnimation(Block& block, Vec3 rotationVector,
                                                                  float halfJumpDuration, float delay) const {
    // Read while the sequence is built, so the block must keep this height until its turn comes.
    const float startHeight = block.Position().y;
    auto animation = Tweens::CreateSequence();
    animation.SetDelay(delay);
    animation.Append(BlockTweens::MoveY(block, startHeight + _config.BurningJumpHeight, halfJumpDuration)
                         .SetEase(Ease::OutQuad));
    animation.Append(BlockTweens::MoveY(block, startHeight, halfJumpDuration).SetEase(Ease::InQuad));
    // Joined to the fall: with the default 0.8 s hop and 0.5 s spin it runs from 0.4 to 0.9 s,
    // ending after the block is down.
    animation.Join(BlockTweens::Rotate(block, rotationVector, _config.BurningRotateDuration));
    animation.InsertCallback(2.0f * halfJumpDuration, [this, &block] { SpawnParticles(block); });
    animation.Append(BlockTweens::Scale(block, Vec3(), _config.BurningScaleDownDuration).SetEase(Ease::InBack));
    Block* burned = &block;
    animation.AppendCallback([burned] { burned->Destroy(); });
    return animation;
}

void BurningCellsProcessor::SpawnParticles(const Block& block) const {
    if (!_poolsManager || !_burningParticleVfx) return;
    _poolsManager->Spawn<PoolableParticleVfx>(*_burningParticleVfx, block.Position() + _config.BurningVfxOffset,
                                              Quaternion::identity, nullptr);
}

}  // namespace landrix
