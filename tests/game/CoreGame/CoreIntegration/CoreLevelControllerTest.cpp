// One play of a level through the level controller: landings, win, the two losses with their
// delays, revives taken and declined, the pause popup's exits, the cheats and the passed-levels
// rule, with the level-end event each path sends.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/CoreGame/CoreIntegration/LevelControllerFixture.h"

namespace landrix::testing {
namespace {

// Matches the 1/60 s frame of the fixture's loop; the delays below are counted in these frames.
constexpr int FramesPerSecond = 60;

LevelSpec Spec(int goalFood, int steps, int revives = 0, int levelIndex = 0) {
    LevelSpec spec;
    spec.goalFood = goalFood;
    spec.steps = steps;
    spec.revives = revives;
    spec.levelIndex = levelIndex;
    return spec;
}

// Single blocks, then a 2 x 2 figure, on a board without buildings; two revives left.
LevelSpec SquareLast(std::vector<std::string> rows, int singles) {
    // A goal of 99 keeps a win out of reach. With singles at 0 the square is the very first figure
    // dealt.
    LevelSpec spec = Spec(99, singles, 2);
    spec.rows = std::move(rows);
    spec.lastShapes = {FigureType::ShapeO};
    return spec;
}

// Two revives are left and the only figure has been used, yet no popup may come: meeting the goal
// goes before running out of figures. Cell (1, 0) borders the windmill at (1, 1), so the block
// becomes the one food needed.
TEST(CoreLevelControllerTest, TheLastFigureWinsWhenItMeetsTheGoalAndStaysInTheTray) {
    LevelControllerWorld world(Spec(1, 1, 2));
    world.Start();
    world.Land(0, {1, 0});

    ASSERT_TRUE(world.controller.IsLevelPassed());
    EXPECT_EQ(world.screens.revivePopups, 0);
    EXPECT_EQ(world.board->queue.ActiveQueueFigures().size(), 1u);
    ASSERT_EQ(world.LevelEnds(), 1);
    EXPECT_EQ(world.Text(*world.EndEvents()[0], "result"), "Win");
    EXPECT_EQ(world.Text(*world.EndEvents()[0], "reason"), "Win level");
    // The win screen after its delay, no sooner.
    world.loop.Frames(static_cast<int>(world.content.UIGameCore.DelayBeforOpenWinScreen * FramesPerSecond) - 40);
    // Land has already run 30 frames, so the subtraction of 40 stops 10 frames short of the delay;
    // the next 20 frames end 10 past it.
    EXPECT_EQ(world.screens.winScreens, 0);
    world.loop.Frames(20);
    EXPECT_EQ(world.screens.winScreens, 1);
    EXPECT_EQ(world.screens.loseScreens, 0);
}

// The goal of 99 cannot be met by three single blocks, so each landing empties the queue and leads
// to a revive popup or, with no attempts left, to the loss.
TEST(CoreLevelControllerTest, TwoRevivesAreTakenThenRunningOutOfFiguresLosesAfterTwoSeconds) {
    LevelControllerWorld world(Spec(99, 1, 2));
    world.Start();
    world.Land(0, {3, 3});
    ASSERT_EQ(world.screens.revivePopups, 1);
    world.screens.Answer(RevivePopupResult::Revive);
    // Gives the resumed flow time to spend the attempt and deal the revive's single step, which is
    // the one figure counted below.
    world.loop.Frames(30);
    EXPECT_EQ(world.progress.LevelReviveAttemptsLeft, 1);
    ASSERT_EQ(world.board->queue.TotalFiguresLeftRx().Value(), 1);
    world.Land(0, {3, 2});
    ASSERT_EQ(world.screens.revivePopups, 2);
    world.screens.Answer(RevivePopupResult::Revive);
    world.loop.Frames(30);
    EXPECT_EQ(world.progress.LevelReviveAttemptsLeft, 0);
    // Only one frame here, because the lose delay starts with this landing: 1 + 110 frames stay
    // below the 120 of two seconds, and 20 more go past them.
    world.Land(0, {2, 3}, 1);

    EXPECT_EQ(world.screens.revivePopups, 2);
    ASSERT_EQ(world.LevelEnds(), 1);
    const auto& end = *world.EndEvents()[0];
    EXPECT_EQ(world.Text(end, "result"), "Lose");
    EXPECT_EQ(world.Text(end, "reason"), "No figures left");
    // Drops before and after the revives.
    EXPECT_EQ(world.controller.FiguresDroppedCount(), 3);
    world.loop.Frames(2 * FramesPerSecond - 10);
    EXPECT_EQ(world.screens.loseScreens, 0);
    world.loop.Frames(20);
    EXPECT_EQ(world.screens.loseScreens, 1);
}

TEST(CoreLevelControllerTest, ADeclinedReviveShowsTheLoseScreenAtOnceWithoutALevelEnd) {
    LevelControllerWorld world(Spec(99, 1, 1));
    world.Start();
    world.Land(0, {3, 3});
    world.screens.Answer(RevivePopupResult::Close);
    world.loop.Frame();

    EXPECT_EQ(world.screens.loseScreens, 1);
    EXPECT_EQ(world.LevelEnds(), 0);
    // A declined revive does not use up the attempt.
    EXPECT_EQ(world.progress.LevelReviveAttemptsLeft, 1);
}

struct NoFitCase {
    const char* name;
    LevelSpec spec;
    // The landing before the loss; none when the first tray already fits nowhere.
    std::optional<Vec2Int> landing;
};

class CoreLevelControllerNoFitTest : public ::testing::TestWithParam<NoFitCase> {};

// Each case leaves a 2 x 2 figure no place, with revives left: the level is lost after 1 s and no
// revive is offered.
const NoFitCase noFitCases[] = {
    {"AfterALanding",
     SquareLast({"PP..", "PP..", "PPPP", "PPPP"}, 1),
     Vec2Int(2, 0)},
    {"WhenTheFirstTrayFitsNowhere",
     SquareLast({"PP.P", "PPPP", "PPPP", "PPPP"}, 0),
     std::nullopt},
};

// In the first case the free cells are the 2 x 2 corner from (2, 0) to (3, 1), and the single
// block on (2, 0) leaves three, too few for the square. In the second, (2, 0) is the only free
// cell, so the level is already lost inside Start.
TEST_P(CoreLevelControllerNoFitTest, LosesAfterOneSecondWithoutARevive) {
    LevelControllerWorld world(GetParam().spec);
    world.Start();
    if (GetParam().landing) world.Land(0, *GetParam().landing, 1);

    ASSERT_EQ(world.LevelEnds(), 1);
    EXPECT_EQ(world.Text(*world.EndEvents()[0], "result"), "Lose");
    EXPECT_EQ(world.Text(*world.EndEvents()[0], "reason"), "Can not place any figure on field");
    // One frame has passed since the loss in either case, so this reaches frame 51 of 60, and the
    // next 20 reach 71.
    world.loop.Frames(FramesPerSecond - 10);
    EXPECT_EQ(world.screens.loseScreens, 0);
    world.loop.Frames(20);
    EXPECT_EQ(world.screens.loseScreens, 1);
    EXPECT_EQ(world.screens.revivePopups, 0);
}

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, CoreLevelControllerNoFitTest, ::testing::ValuesIn(noFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CoreLevelControllerTest, PauseRestartSendsTheLevelEndAndFinishesTheToken) {
    LevelControllerWorld world(Spec(99, 3));
    world.Start();
    world.Land(0, {3, 3});
    world.controller.Handle(CoreGameModuleResult::Restart);

    // No frame is run after Handle, so both the event and the token's result must be there when it
    // returns.
    ASSERT_EQ(world.LevelEnds(), 1);
    EXPECT_EQ(world.Text(*world.EndEvents()[0], "result"), "Restart");
    EXPECT_EQ(world.Text(*world.EndEvents()[0], "reason"), "Exit from level");
    EXPECT_TRUE(world.token.WaitForResult().IsCompleted());
    EXPECT_EQ(world.token.Result(), CoreGameModuleResult::Restart);
}

TEST(CoreLevelControllerTest, TheLoseCheatShowsTheLoseScreenWithoutDelay) {
    LevelControllerWorld world(Spec(99, 3));
    world.Start();
    world.controller.Cheats_Lose();
    world.loop.Frame();

    EXPECT_EQ(world.screens.loseScreens, 1);
    EXPECT_EQ(world.Text(*world.EndEvents()[0], "reason"), "cheats");
}

TEST(CoreLevelControllerTest, ADelayCutShortByTheLevelsEndShowsNoScreen) {
    LevelControllerWorld world(Spec(1, 2));
    world.Start();
    world.Land(0, {1, 0});
    // Cancels the token the controller was given as the end of its module, half a second into the
    // win delay.
    world.lifetime.Cancel();
    // Proves something only while the win delay is shorter than the landing's half second plus
    // these five.
    world.loop.Frames(5 * FramesPerSecond);

    EXPECT_EQ(world.screens.winScreens, 0);
}

// Level indexes count from 0, so with 3 levels passed the next one is index 3 and a win makes it
// 4. A win on index 1 is a replay and leaves 3.
struct PassedLevelsCase {
    int passedBefore;
    int levelIndex;
    int passedAfter;
};

class CoreLevelControllerPassedLevelsTest : public ::testing::TestWithParam<PassedLevelsCase> {};

TEST_P(CoreLevelControllerPassedLevelsTest, AWinAdvancesProgressOnlyOnTheNextLevel) {
    LevelControllerWorld world(Spec(99, 3, 0, GetParam().levelIndex));
    // Set before Start, so the level begins with this progress in place.
    world.common.LevelsPassedCount.SetValue(GetParam().passedBefore);
    world.Start();
    world.controller.Cheats_Win();

    EXPECT_EQ(world.common.LevelsPassedCount.Value(), GetParam().passedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoreLevelControllerPassedLevelsTest,
                         ::testing::Values(PassedLevelsCase{3, 3, 4}, PassedLevelsCase{3, 1, 3}, PassedLevelsCase{0, 0, 1}));

TEST(CoreLevelControllerTest, ALevelOutsideTheListDoesNotStart) {
    LevelControllerWorld world(Spec(1, 1));
    // Emptied after the world is built, so index 0 no longer names a level when Initialize runs.
    // Initialize is called directly, as Start would go on to run a frame.
    world.content.Levels.Levels.clear();
    EXPECT_THROW(world.controller.Initialize(), std::out_of_range);
}

}  // namespace
}  // namespace landrix::testing
