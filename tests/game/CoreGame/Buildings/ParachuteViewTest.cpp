/*
 * Checks the parachute that carries a building off the screen, from its geometry up to the whole
 * flight. The first tests cover where a ray meets a line and which line is nearest, which decide
 * how far a flight must go to reach the screen edge. The later ones run flights on a manual clock
 * of 0.01 s a frame, first through the fly-away processor with a building and then on the view
 * alone with a chosen direction. Expected end points follow from the size of the camera's view and
 * the overshoot of two units.
 */
#include "Scripts/CoreGame/Buildings/ParachuteView.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "engine/app/Log.h"
#include "support/ScriptedRandom.h"
#include "tests/game/CoreGame/TurnFixture.h"

namespace landrix {
namespace {

// The line runs both ways through linePoint, while the ray starts at rayOrigin and goes one way
// only. The point counts only when meets is true.
struct RayCase {
    const char* name;
    Vec2 linePoint, lineDir, rayOrigin, rayDir;
    bool meets;
    Vec2 point;
};

class ParachuteRayTest : public ::testing::TestWithParam<RayCase> {};

// In the second case the ray has to climb 960 to reach y = 1920. At 0.8 a unit that takes 1200
// units, which moves x by 0.6 * 1200 = 720, from 540 to 1260.
const RayCase rayCases[] = {
    {"ARayMeetsAVerticalLineAhead", {1080, 0}, {0, 1}, {540, 960}, {1, 0}, true, {1080, 960}},
    {"ARayMeetsAHorizontalLineAhead", {0, 1920}, {1, 0}, {540, 960}, {0.6f, 0.8f}, true, {1260, 1920}},
    {"ALineBehindTheRayIsNotMet", {0, 0}, {0, 1}, {540, 960}, {1, 0}, false, {}},
    {"AParallelLineIsNotMet", {0, 0}, {1, 0}, {540, 960}, {-1, 0}, false, {}},
    {"AZeroDirectionMeetsNothing", {1080, 0}, {0, 1}, {540, 960}, {0, 0}, false, {}},
};

TEST_P(ParachuteRayTest, FindsWhereTheRayMeetsTheLine) {
    const RayCase& c = GetParam();
    Vec2 point(-1, -1);
    EXPECT_EQ(ParachuteView::RayLineIntersection(c.linePoint, c.lineDir, c.rayOrigin, c.rayDir, point), c.meets);
    if (c.meets) {
        EXPECT_NEAR(point.x, c.point.x, 1e-2f);
        EXPECT_NEAR(point.y, c.point.y, 1e-2f);
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Rays, ParachuteRayTest, ::testing::ValuesIn(rayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParachuteViewDistanceTest, KeepsTheNearestLineTheRayMeets) {
    // The distance is read and written by each call. Starting from the largest float lets the
    // first line that is met replace it.
    float distance = FLT_MAX;
    ParachuteView::CheckDistanceToLine({1080, 0}, {0, 1}, {540, 960}, {1, 0}, distance);
    EXPECT_FLOAT_EQ(distance, 540);
    // This line is 2000 - 540 = 1460 away, more than the 540 already kept.
    ParachuteView::CheckDistanceToLine({2000, 0}, {0, 1}, {540, 960}, {1, 0}, distance);
    EXPECT_FLOAT_EQ(distance, 540) << "a farther line changes nothing";
    ParachuteView::CheckDistanceToLine({0, 0}, {0, 1}, {540, 960}, {1, 0}, distance);
    EXPECT_FLOAT_EQ(distance, 540) << "a line behind changes nothing";
}

// The main camera looks straight down from 10 units up, orthographic with half-height 8, on a
// 1080 x 1920 screen: the screen spans x -4.5 to 4.5 and z -8 to 8.
class BuildingsFlyAwayProcessorTest : public ::testing::Test {
protected:
    testing::TurnWorld world{Vec2Int(5, 5), 0.01};

    // The building has left its cell before the flight starts, as the grid no longer holds it
    // while it flies.
    Block& Building(Vec2Int cell) {
        auto& block = world.Place(cell, ReliefType::BuildingSawmill);
        world.board.grid.RemoveBlockAtIndex(cell);
        return block;
    }
};

TEST_F(BuildingsFlyAwayProcessorTest, ABuildingRisesThenFliesBeyondTheScreenEdgeAndIsDestroyed) {
    Block& building = Building({2, 2});  // the screen centre
    auto flight = world.flyAway.ProcessBuildingFlyAwayAsync(building, world.level.Token());

    // 0.3 s is enough for the whole rise, and the building must not be destroyed yet.
    world.loop.Frames(30);
    EXPECT_NEAR(building.Position().y, 1.0f, 1e-4f) << "up by the go-up offset";
    EXPECT_FALSE(building.IsDestroyed());
    ASSERT_TRUE(world.RunUntilDone(flight));
    EXPECT_TRUE(building.IsDestroyed());
    EXPECT_NEAR(building.Position().x, 4.5f + 2.0f, 1e-3f) << "two units beyond the right edge";
    EXPECT_NEAR(building.Position().y, 1.0f, 1e-4f) << "at its height";
    EXPECT_NEAR(building.Position().z, 0.0f, 1e-3f);
}

TEST_F(BuildingsFlyAwayProcessorTest, ACancelledFlightStopsWhereItStandsAndStillDestroysTheBuilding) {
    Block& building = Building({0, 0});
    auto flight = world.flyAway.ProcessBuildingFlyAwayAsync(building, world.level.Token());
    world.loop.Frames(10);
    const Vec3 stopped = building.Position();
    world.level.Cancel();
    // No frame runs between the cancel and this check, so the flight has to finish inside Cancel.
    // Unlike a cancelled collection of blocks, it still destroys what it was moving.
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_FALSE(flight.IsCanceled() || flight.IsFaulted());
    EXPECT_TRUE(building.IsDestroyed());
    world.loop.Frames(100);
    EXPECT_EQ(building.Position(), stopped);
}

TEST_F(BuildingsFlyAwayProcessorTest, WithoutAMainCameraTheBuildingOnlyRisesAndTheMissingCameraIsLogged) {
    LogCapture log;
    // Switching off the camera's object leaves the scene without a main camera, so no screen edge
    // can be found and the flight ends after the rise.
    Camera::Main()->GetGameObject().SetActive(false);
    Block& building = Building({1, 1});
    const Vec3 start = building.Position();
    auto flight = world.flyAway.ProcessBuildingFlyAwayAsync(building, world.level.Token());
    ASSERT_TRUE(world.RunUntilDone(flight));
    EXPECT_EQ(building.Position(), start + Vec3(0, 1, 0));
    EXPECT_TRUE(building.IsDestroyed());
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

// The direction is in screen terms, x to the right and y up, and y becomes z in the world. Its
// length does not matter: (0, -3) still ends two units past the edge.
struct FlightCase {
    const char* name;
    Vec2 direction;
    int screenWidth;  // the screen when the flight starts (made on the 1080 x 1920 screen)
    Vec3 end;
};

class ParachuteFlightEndTest : public ::testing::TestWithParam<FlightCase> {};

// On the diagonal the side edge at 4.5 comes before the top edge at 8, so the ray leaves at (4.5,
// 4.5). Two more units along it add 2 / sqrt(2) = 1.41421 to each axis. At a width of 540 the
// half-width is 8 * 540 / 1920 = 2.25.
const FlightCase flightCases[] = {
    {"RightEndsTwoUnitsBeyondTheRightEdge", {1, 0}, 1080, {6.5f, 1.0f, 0.0f}},
    {"LeftEndsBeyondTheLeftEdge", {-1, 0}, 1080, {-6.5f, 1.0f, 0.0f}},
    {"UpTheScreenIsFurtherAlongZ", {0, 1}, 1080, {0.0f, 1.0f, 10.0f}},
    {"DownTheScreen", {0, -3}, 1080, {0.0f, 1.0f, -10.0f}},
    {"ADiagonalMeetsTheNearerSideEdge", {1, 1}, 1080, {4.5f + 1.41421f, 1.0f, 4.5f + 1.41421f}},
    {"ANarrowerScreenMovesTheSideEdgeIn", {1, 0}, 540, {2.25f + 2.0f, 1.0f, 0.0f}},
};

// From the screen centre of the turn world's straight-down camera, at height 1.
TEST_P(ParachuteFlightEndTest, EndsJustBeyondTheScreenEdgeAlongItsDirectionAtItsHeight) {
    testing::TurnWorld world{Vec2Int(5, 5), 0.01};
    ParachuteView parachute(Vec3(0.0f, 1.0f, 0.0f), Quaternion::identity);
    ParachuteViewConfig config = testing::MakeParachuteViewConfig();
    // With a single direction in the list and a scripted random that gives 0, the flight can only
    // take the direction of the case.
    config.BuildingFlyAwayDirections = {GetParam().direction};
    testing::ScriptedRandom random({0});
    Screen::SetResolution(GetParam().screenWidth, 1920);
    auto flight = parachute.PlayFlyAway(config, random);
    world.loop.Frames(80);
    EXPECT_NEAR((parachute.Position() - GetParam().end).magnitude(), 0.0f, 2e-3f);
    // The resolution is global, so it is put back for the next case. The check above is an EXPECT,
    // so this line is reached even when it fails.
    Screen::Reset();
}

INSTANTIATE_TEST_SUITE_P(Directions, ParachuteFlightEndTest, ::testing::ValuesIn(flightCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParachuteStartClipTest, TheCanopyOpensOverTheStartClipThenSwaysWhileTheBuildingRises) {
    testing::TurnWorld world{Vec2Int(5, 5), 0.01};
    ParachuteView parachute(Vec3(), Quaternion::identity);
    auto start = parachute.PlayStart(world.level.Token());
    // 0.1 s falls inside the start clip, so the canopy is partly open. By 0.4 s the clip is over,
    // and only then may the swaying begin.
    world.loop.Frames(10);
    EXPECT_GT(parachute.CanopyOpening(), 0.0f);
    EXPECT_LT(parachute.CanopyOpening(), 1.0f);
    EXPECT_FALSE(parachute.IsSwaying());
    world.loop.Frames(30);
    EXPECT_TRUE(start.IsCompleted());
    EXPECT_FLOAT_EQ(parachute.CanopyOpening(), 1.0f);
    EXPECT_TRUE(parachute.IsSwaying());
}

}  // namespace
}  // namespace landrix
