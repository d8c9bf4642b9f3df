/*
 * Checks that a seed alone fixes what the queue source draws, and that the three sources of one
 * seed give different sequences.
 */
#include "Scripts/CoreGame/CoreIntegration/BoardRandomSources.h"

#include <gtest/gtest.h>

#include <vector>

namespace landrix {
namespace {

std::vector<int> Draws(IRandom& random, int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Next(0, 1000000));
    return draws;
}

TEST(BoardRandomSourcesTest, OneSeedReplaysTheQueueWhateverTheVisualSourcesDraw) {
    BoardRandomSources played(42);
    BoardRandomSources replayed(42);
    // Only one of the two objects draws here. If the queue shared a stream with these sources, it
    // would be 22 draws ahead and the comparison would fail.
    Draws(played.BlockMeshes, 17);
    Draws(played.FlyAwayDirections, 5);
    EXPECT_EQ(Draws(played.Queue, 20), Draws(replayed.Queue, 20));
}

TEST(BoardRandomSourcesTest, TheThreeSourcesOfASeedDrawApartAndAnotherSeedDealsAnotherQueue) {
    BoardRandomSources sources(42);
    const auto queue = Draws(sources.Queue, 20);
    EXPECT_NE(queue, Draws(sources.BlockMeshes, 20));
    EXPECT_NE(queue, Draws(sources.FlyAwayDirections, 20));
    BoardRandomSources other(43);
    EXPECT_NE(queue, Draws(other.Queue, 20));
}

}  // namespace
}  // namespace landrix
