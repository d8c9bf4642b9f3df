/*
 * Gives each consumed block a small sequence of hop, flight and removal, and runs them all side by
 * side in one outer sequence that the caller awaits. The tweens hold raw block pointers, so the
 * blocks must live until the task ends.
 */
#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingProcessor.h"

#include "engine/anim/Tweens.h"
#include "Scripts/CoreGame/Blocks/BlockTweens.h"
#include "Scripts/CoreGame/Vfx/AwaitQuietly.h"

namespace landrix {

Task<> CollectBlockInBuildingProcessor::CollectBlocksInBuildingAsync(const Block& buildingBlock,
                                                                     const std::vector<Block*>& blocks,
                                                                     CancellationToken cancellationToken) const {
    if (blocks.empty()) return Tasks::CompletedTask();
    // Taken once, so the blocks do not follow a building that moves later.
    const Vec3 target = buildingBlock.Position() + _config.OffsetToTargetMove;
    auto collection = Tweens::CreateSequence();
    for (auto* block : blocks) {
        auto flight = Tweens::CreateSequence();
        flight.Append(
            BlockTweens::MoveY(*block, block->Position().y + _config.JumpHeight, _config.JumpDuration)
                .SetEase(_config.JumpEase));
        flight.Append(BlockTweens::Move(*block, target, _config.MoveDuration).SetEase(_config.MoveEase));
        // Join starts the shrink together with the flight, not after it.
        flight.Join(BlockTweens::Scale(*block, _config.TargetScale, _config.MoveDuration).SetEase(_config.ScaleEase));
        flight.AppendCallback([block] { block->Destroy(); });
        // Inserting at 0 overlaps the flights; appending would play them one by one.
        collection.Insert(0.0f, flight);
    }
    return AwaitQuietly(collection, cancellationToken);
}

}  // namespace landrix
