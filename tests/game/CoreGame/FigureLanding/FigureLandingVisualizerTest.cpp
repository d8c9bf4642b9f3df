/*
 * Plays figure landings on a shared board world and checks the course of each one by stepping
 * frames. A test starts PlayFigureLandingAnimation, advances time with play.Frames, then reads the
 * returned landing, the figure, the sounds played, the trail and the dust pool. The landing yields
 * false when it ran to its end and true when the level was cancelled on the way. One trail serves
 * the visualizer, so a second landing takes it over from the first.
 */
#include "Scripts/CoreGame/FigureLanding/FigureLandingVisualizer.h"

#include <gtest/gtest.h>

#include "Scripts/CoreGame/FigureLanding/FigureTrail.h"
#include "Scripts/CoreGame/Vfx/BoardEffectTemplates.h"
#include "core/Core/Utility/Pools/PoolableParticleVfx.h"
#include "tests/game/CoreGame/BoardPlayFixture.h"

namespace landrix {
namespace {

// Frames of 1/60 s. The flight takes 0.25 s, the bounce 0.3 s; meshes swap 0.09 s into the bounce
// and the landing dust shows 0.1 s into it.
class FigureLandingVisualizerTest : public ::testing::Test {
protected:
    testing::BoardPlayWorld play;
    Prefab dust = BoardEffectTemplates::LandingDust(Color::white);
    // Members are initialized in declaration order, so play has to stand above the figure and the
    // target, which are both made from it.
    Figure& figure = play.TrayFigure(FigureType::ShapeO, ReliefType::Forest);
    const Vec3 target = play.world.board.grid.GridIndexToWorldPosition({2, 2}, 0.0f);

    // The config keeps a pointer to the fixture's own dust prefab, and the same object is later
    // the key for finding its pool.
    void SetUp() override { play.landingConfig.LandingVfxs = {{ReliefType::Forest, &dust}}; }

    // Goes by the mesh names: one block without "/Land_" in its name makes the whole figure count
    // as still wearing its boxes.
    bool WearsReliefMeshes() const {
        for (const auto* block : figure.Blocks()) {
            if (block->Mesh().find("/Land_") == std::string::npos) return false;
        }
        return true;
    }
};

TEST_F(FigureLandingVisualizerTest, TheFigureFliesWithItsTrailThenBouncesSwappingItsBoxesAndShowsItsDustOnTime) {
    auto landing = play.visualizer.PlayFigureLandingAnimation(figure, target);
    EXPECT_EQ(play.sounds.played, (std::vector<TilesSounds>{TilesSounds::DropStart}));
    ASSERT_NE(play.visualizer.Trail(), nullptr);
    EXPECT_TRUE(play.visualizer.Trail()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(play.visualizer.Trail()->WidthMultiplier(), figure.GetTotalWidth());

    // 16 frames are 0.267 s, the first whole frame past the flight's 0.25 s.
    play.Frames(16);  // the flight has ended (0.25 s)
    EXPECT_NEAR((figure.Position() - target).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(play.sounds.played, (std::vector<TilesSounds>{TilesSounds::DropStart, TilesSounds::DropEnd}));
    EXPECT_FALSE(play.visualizer.Trail()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(WearsReliefMeshes()) << "still the tray's boxes";

    // The seven frames take the bounce past both the mesh swap at 0.09 s and the dust at 0.1 s.
    play.Frames(7);  // 0.117 s into the bounce
    EXPECT_TRUE(WearsReliefMeshes());
    const auto* pool = play.pools.FindPool(dust);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->NumActive(), 4) << "one dust a block, 0.1 s into the bounce";

    // The cap of 100 frames turns a landing that never ends into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 100 && !landing.IsCompleted(); ++i) play.Frames(1);
    ASSERT_TRUE(landing.IsCompleted());
    EXPECT_FALSE(landing.GetResult()) << "ran to its end";
    EXPECT_NEAR((figure.LocalScale() - Vec3(0.5f, 0.5f, 0.5f)).magnitude(), 0.0f, 1e-4f) << "the bounce ends where it began";
}

TEST_F(FigureLandingVisualizerTest, ABuildingKeepsItsBlocksThroughItsLanding) {
    Figure& building = play.TrayFigure(FigureType::SingleBlock, ReliefType::BuildingWindmill, 3.0f);
    const Block* cell = building.Blocks()[0];
    const std::string mesh = cell->Mesh();
    auto landing = play.visualizer.PlayFigureLandingAnimation(building, target);
    // One second, well past the 0.55 s of flight and bounce together.
    play.Frames(60);
    ASSERT_TRUE(landing.IsCompleted());
    EXPECT_FALSE(landing.GetResult());
    EXPECT_EQ(building.Blocks()[0], cell);
    EXPECT_EQ(cell->ReliefType(), ReliefType::BuildingWindmill);
    EXPECT_EQ(cell->Mesh(), mesh) << "no relief mesh put on a building";
}

TEST_F(FigureLandingVisualizerTest, EndingTheLevelInFlightYieldsTrueWithoutDustOrLandingSound) {
    Figure& building = figure;
    auto landing = play.visualizer.PlayFigureLandingAnimation(building, target);
    // 5 frames are 0.083 s, so the cancellation falls inside the flight.
    play.Frames(5);
    play.world.level.Cancel();
    play.Frames(30);
    ASSERT_TRUE(landing.IsCompleted());
    EXPECT_TRUE(landing.GetResult());
    const auto* pool = play.pools.FindPool(dust);
    // A missing pool is accepted too, since it also means that no dust was shown.
    EXPECT_TRUE(!pool || pool->NumActive() == 0);
    EXPECT_EQ(play.sounds.Count(TilesSounds::DropEnd), 0);
}

TEST_F(FigureLandingVisualizerTest, AWideFigureDrawsAWiderTrailThanASingleBlock) {
    Figure& single = play.TrayFigure(FigureType::SingleBlock, ReliefType::Plain, 3.0f);
    Figure& wide = play.TrayFigure(FigureType::ShapeI, ReliefType::Plain, -3.0f);
    wide.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    auto first = play.visualizer.PlayFigureLandingAnimation(single, target);
    // Copied before the second landing starts, because that landing changes the width of this same
    // trail.
    const float singleWidth = play.visualizer.Trail()->WidthMultiplier();
    auto second = play.visualizer.PlayFigureLandingAnimation(wide, target + Vec3(0.0f, 0.0f, -2.0f));
    EXPECT_GT(play.visualizer.Trail()->WidthMultiplier(), singleWidth);
    EXPECT_EQ(play.visualizer.Trail()->Followed(), &wide) << "the one trail follows the later figure";
}

}  // namespace
}  // namespace landrix
