/*
 * Checks the animation in which blocks used up by a building fly into it. Each test takes blocks
 * off the grid, starts the collection and steps a manual clock of 0.01 s a frame to look at chosen
 * moments. The task, the blocks and the level token are watched together, since a normal end
 * destroys the blocks while a cancelled one leaves them.
 */
#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingProcessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/CoreGame/TurnFixture.h"

namespace landrix {
namespace {

class CollectBlockInBuildingProcessorTest : public ::testing::Test {
protected:
    testing::TurnWorld world{Vec2Int(5, 5), 0.01};

    // Places a block the usual way and then frees its cell. The block itself lives on, so it can
    // be animated while the grid no longer knows it.
    Block& OffTheGrid(Vec2Int cell, ReliefType relief) {
        auto& block = world.Place(cell, relief);
        world.board.grid.RemoveBlockAtIndex(cell);
        return block;
    }
};

TEST_F(CollectBlockInBuildingProcessorTest, ConsumedBlocksHopAndShrinkTogetherIntoThePointAboveTheBuilding) {
    const Block& building = OffTheGrid({2, 2}, ReliefType::BuildingSawmill);
    // One block stands diagonally and so farther away than the other two. All three must still
    // arrive at the same moment.
    const std::vector<Block*> blocks{&OffTheGrid({1, 2}, ReliefType::Forest), &OffTheGrid({3, 3}, ReliefType::Forest),
                                     &OffTheGrid({2, 1}, ReliefType::Forest)};
    auto collection = world.collect.CollectBlocksInBuildingAsync(building, blocks, world.level.Token());
    const Vec3 target = building.Position() + Vec3(0, 0.5f, 0);

    world.loop.Frames(20);  // the 0.2 s hop
    for (const auto* block : blocks) EXPECT_NEAR(block->Position().y, 0.9f, 1e-4f);
    // Frame 49 is 0.49 s, just before the end, and the next check is at 0.51 s. Keeping a frame
    // away from 0.5 s on both sides leaves room for rounding in the summed time.
    world.loop.Frames(29);
    for (const auto* block : blocks) EXPECT_FALSE(block->IsDestroyed());
    EXPECT_FALSE(collection.IsCompleted());
    world.loop.Frames(2);  // 0.51 s
    EXPECT_TRUE(collection.IsCompleted());
    for (const auto* block : blocks) {
        EXPECT_TRUE(block->IsDestroyed());
        // Position and scale can still be read from a destroyed block here, which shows that it
        // reached the target before it was destroyed.
        EXPECT_EQ(block->Position(), target);
        EXPECT_EQ(block->LocalScale(), Vec3());
    }
}

TEST_F(CollectBlockInBuildingProcessorTest, NothingToCollectEndsWithoutDelay) {
    const Block& building = OffTheGrid({2, 2}, ReliefType::BuildingSawmill);
    auto collection = world.collect.CollectBlocksInBuildingAsync(building, {}, world.level.Token());
    // No frame has run yet, so an empty list has to finish inside the call itself.
    EXPECT_TRUE(collection.IsCompleted());
}

TEST_F(CollectBlockInBuildingProcessorTest, CancellingStopsTheBlocksWhereTheyAreQuietly) {
    const Block& building = OffTheGrid({2, 2}, ReliefType::BuildingSawmill);
    Block& block = OffTheGrid({0, 0}, ReliefType::Forest);
    auto collection = world.collect.CollectBlocksInBuildingAsync(building, {&block}, world.level.Token());
    // 0.3 s in, the hop is over and the block is on its way. The 50 frames after the cancel go
    // well past the normal end, so a movement still running would show.
    world.loop.Frames(30);
    const Vec3 stopped = block.Position();
    world.level.Cancel();
    world.loop.Frames(50);
    EXPECT_TRUE(collection.IsCompleted());
    // Cancelling counts as a normal end for the caller, who gets neither a cancelled nor a failed
    // task and keeps the block.
    EXPECT_FALSE(collection.IsCanceled() || collection.IsFaulted());
    EXPECT_EQ(block.Position(), stopped);
    EXPECT_FALSE(block.IsDestroyed());
}

}  // namespace
}  // namespace landrix
