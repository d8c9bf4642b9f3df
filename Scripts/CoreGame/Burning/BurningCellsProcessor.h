#pragma once

#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/math/Vec3.h"
#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/Burning/BurningCellsConfig.h"

namespace landrix {

class MonoPoolsManager;
class Prefab;

// Burns the land of filled lines away. The configuration must outlive it.
class BurningCellsProcessor {
public:
    explicit BurningCellsProcessor(const BurningCellsConfig& config) : _config(config) {}

    // The fire each block catches when it comes down from its hop, from the pools; none until set.
    // Both must outlive the processor.
    void SetBurningParticleVfx(MonoPoolsManager& poolsManager, const Prefab& burningParticleVfx) {
        _poolsManager = &poolsManager;
        _burningParticleVfx = &burningParticleVfx;
    }
    // The fire at the block, raised by the configured offset.
    void SpawnParticles(const Block& block) const;

    // The blocks (already off the grid), in order, each starting one delay after the one before:
    // a hop, a full spin while coming down, then a shrink to nothing, after which the block is
    // destroyed. The task ends with the last block; cancellation stops them where they stand,
    // quietly. A vertical line spins about x instead of z (the turn resolution never asks for it).
    Task<> ProcessLineComboBurningCells(const std::vector<Block*>& blocks, CancellationToken cancellationToken,
                                        bool isVerticalLine = false) const;

    // One block's burning, starting after `delay` seconds.
    Sequence GetBlockLineComboBurningAnimation(Block& block, Vec3 rotationVector, float halfJumpDuration,
                                               float delay) const;

private:
    const BurningCellsConfig& _config;
    MonoPoolsManager* _poolsManager = nullptr;
    const Prefab* _burningParticleVfx = nullptr;
};

}  // namespace landrix
