#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "support/StartUpBackend.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

constexpr int StartUpFrames = 60 * 60;

TEST(GameFlowTest, AFreshPlayerStartsUpStraightIntoTheFirstLevel) {
    testing::StartUpBackend backend;
    testing::TempDir data;
    testing::GameRun game(data.Path());
    ASSERT_TRUE(game.RunUntil([&] { return game.Logs().Contains("landrix: level 0 began"); }, StartUpFrames));
    EXPECT_TRUE(game.Logs().Contains("landrix: start-up finished, services loaded"));
    EXPECT_EQ(game.Logs().Count(LogType::Error), 0u);
}

}  // namespace
}  // namespace landrix
