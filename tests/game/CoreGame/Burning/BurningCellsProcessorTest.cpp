/*
 * Steps a simulated game loop and checks how a row of blocks burns: each block rises, comes down
 * spinning and shrinks to nothing, a little after the one before it. The processor returns a task
 * that completes when the last block is gone or when the level's token is cancelled.
 */
#include "Scripts/CoreGame/Burning/BurningCellsProcessor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/CoreGame/TurnFixture.h"

namespace landrix {
namespace {

class BurningCellsProcessorTest : public ::testing::Test {
protected:
    // One frame lasts 0.01 s, so the frame counts below read as hundredths of a second.
    testing::TurnWorld world{Vec2Int(8, 8), 0.01};

    // A row of land blocks taken off the grid, as the turn resolution hands them over.
    std::vector<Block*> Row(int y, int count) {
        std::vector<Block*> blocks;
        for (int x = 0; x < count; ++x) {
            blocks.push_back(&world.Place({x, y}, ReliefType::Forest));
            // Leaving the grid does not destroy a block, so the pointers can still be handed on.
            world.board.grid.RemoveBlockAtIndex({x, y});
        }
        return blocks;
    }
};

TEST_F(BurningCellsProcessorTest, BlocksBurnOneAfterAnotherAndTheLastOfEightIsGone144SecondsAfterTheFirstStarts) {
    const auto blocks = Row(3, 8);
    auto burning = world.burning.ProcessLineComboBurningCells(blocks, world.level.Token());
    const Vec3 start = blocks[0]->Position();

    world.loop.Frames(40);  // 0.4 s: the first block at the top of its hop
    EXPECT_NEAR(blocks[0]->Position().y, start.y + 2.0f, 1e-3f);
    world.loop.Frames(89);  // 1.29 s
    EXPECT_FALSE(blocks[0]->IsDestroyed());
    world.loop.Frames(2);  // 1.31 s
    EXPECT_TRUE(blocks[0]->IsDestroyed());
    EXPECT_EQ(blocks[0]->Position(), start) << "it came down where it rose";
    EXPECT_EQ(blocks[0]->LocalScale(), Vec3());
    EXPECT_EQ(blocks[0]->Rotation() * Vec3(1, 0, 0), Vec3(1, 0, 0)) << "a full turn";
    // Blocks start 0.02 s apart: the first is gone at 1.3 s, the eighth at 1.3 + 7 x 0.02 = 1.44
    // s.
    world.loop.Frames(11);  // 1.42 s
    EXPECT_FALSE(blocks[7]->IsDestroyed());
    EXPECT_FALSE(burning.IsCompleted());
    world.loop.Frames(3);  // 1.45 s
    EXPECT_TRUE(blocks[7]->IsDestroyed());
    EXPECT_TRUE(burning.IsCompleted());
}

TEST_F(BurningCellsProcessorTest, ABlockSpinsAboutItsDepthAxisWhileItComesDown) {
    const auto blocks = Row(0, 1);
    auto burning = world.burning.ProcessLineComboBurningCells(blocks, world.level.Token());
    world.loop.Frames(65);  // half-way through the 0.5 s spin that starts at 0.4 s
    const Vec3 turned = blocks[0]->Rotation() * Vec3(1, 0, 0);
    EXPECT_NEAR(turned.z, 0.0f, 1e-4f) << "turning about z keeps x in the xy plane";
    // An x below 0.9 means a turn of more than about 26 degrees.
    EXPECT_LT(turned.x, 0.9f);
}

TEST_F(BurningCellsProcessorTest, CancellingStopsTheBurningWhereItStandsQuietly) {
    const auto blocks = Row(0, 4);
    auto burning = world.burning.ProcessLineComboBurningCells(blocks, world.level.Token());
    world.loop.Frames(50);
    const Vec3 height = blocks[0]->Position();
    world.level.Cancel();
    EXPECT_TRUE(burning.IsCompleted());
    // Cancelling ends the task as a normal completion, so a caller that awaits it gets no
    // exception.
    EXPECT_FALSE(burning.IsCanceled() || burning.IsFaulted());
    // Two more seconds, longer than four blocks need to burn (1.3 + 3 x 0.02 = 1.36 s).
    world.loop.Frames(200);
    EXPECT_EQ(blocks[0]->Position(), height);
    for (const auto* block : blocks) EXPECT_FALSE(block->IsDestroyed());
}

TEST_F(BurningCellsProcessorTest, NothingToBurnEndsAtOnce) {
    auto burning = world.burning.ProcessLineComboBurningCells({}, world.level.Token());
    EXPECT_TRUE(burning.IsCompleted());
}

}  // namespace
}  // namespace landrix
