#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/CoreGame/Blocks/BoardMeshes.h"
#include "Scripts/CoreGame/Buildings/ParachuteView.h"
#include "Scripts/CoreGame/LandPositionHighlight/HintObjects.h"
#include "Scripts/CoreGame/Vfx/BoardEffectTemplates.h"
#include "Scripts/CoreIntegration/Widgets/PoolableImage.h"
#include "engine/render/DrawListBuilder.h"
#include "support/sdl/ScreenshotTest.h"
#include "tests/game/CoreGame/BoardPlayFixture.h"

namespace landrix {
namespace {

using testing::CountNear;
using testing::Near;
using testing::PixelAt;

constexpr int Width = 360;
constexpr int Height = 640;

// The 6 x 6 board of a level under its camera, drawn by the window backend. Each shot is checked
// against its golden (16 per channel on at most 0.2 % of the pixels), shown to fail when shifted
// by 3 pixels, and sampled where the test knows what is drawn (8 per channel, or a count of
// near pixels in a small box where a thin line or an edge is).
class BoardScreenshotTest : public ::testing::Test {
protected:
    testing::ScreenshotWindow window{Width, Height};
    testing::BoardPlayWorld play{Vec2Int(6, 6), Width, Height};
    DrawListBuilder builder;

    void SetUp() override {
        play.world.Setup({
            "RPP.FM",
            "P.P..M",
            "..PR..",
            "FF...P",
            "M..FPP",
            "PPFF.R",
        });
    }

    std::shared_ptr<Texture> Shoot() {
        play.view.Sync();
        DrawList list;
        builder.Build(list);
        return window.Draw(list);
    }
    void ExpectGolden(const Texture& image, const std::string& name) {
        const testing::ImageTolerance tolerance;
        EXPECT_TRUE(testing::MatchesGolden(image, name, tolerance));
        EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(image, 3, 0), name, tolerance)) << name;
        EXPECT_TRUE(testing::DiffersFromGolden(*testing::Shifted(image, 0, 3), name, tolerance)) << name;
    }
    // The window pixel (from the top-left) under a world point.
    std::pair<int, int> Projected(Vec3 world) const {
        const Vec3 point = play.camera.WorldToScreenPoint(world);
        return {static_cast<int>(point.x), static_cast<int>(static_cast<float>(Height) - point.y)};
    }
    // The top of a landed block's slab.
    Vec3 SlabTop(Vec2Int cell) const { return play.world.board.grid.GridIndexToWorldPosition(cell, 0.0f) + Vec3(0, 0.15f, 0); }
    int NearAround(const Texture& image, Vec3 world, Color32 color, int radius = 4, int slack = 12) const {
        const auto [x, y] = Projected(world);
        return CountNear(image, PixelRect{x - radius, y - radius, 2 * radius + 1, 2 * radius + 1}, color, slack);
    }
};

TEST_F(BoardScreenshotTest, ABuildingMidDragShowsItsPreviewEffectAreaResourceIconsAndTheCellsItCouldTake) {
    Figure& windmill = play.TrayFigure(FigureType::SingleBlock, ReliefType::BuildingWindmill, -1.5f);
    play.TrayFigure(FigureType::ShapeL, ReliefType::Forest, 1.5f);
    play.drag.RunDragDetection();
    play.Press(play.ScreenOf(windmill.Position()));
    ASSERT_TRUE(play.drag.IsDraggingRx().Value());
    play.MoveTo(play.PointerForCell(windmill, {1, 2}) + Vec2(6.0f, 4.0f), 3);
    ASSERT_TRUE(play.controller.CanLandFigure());
    ASSERT_EQ(play.effectArea.ActiveResourceHintViews().size(), 3u) << "the plain at (0, 1), (2, 1) and (2, 2)";
    const auto image = Shoot();
    ExpectGolden(*image, "board_mid_drag");

    // A river block's water at its projected centre.
    const auto [rx, ry] = Projected(SlabTop({3, 2}) + Vec3(0, 0.021f, 0));
    EXPECT_TRUE(Near(PixelAt(*image, rx, ry), Color32(64, 148, 226, 255)));
    // The outline's bar on the near side of (1, 3), below the windmill's cell.
    EXPECT_GE(NearAround(*image, play.world.board.grid.GridIndexToWorldPosition({1, 3}, 0.19f) + Vec3(0, 0, -0.46f),
                         Color32(EffectAreaTileView::EdgeColor)),
              3);
    // A food icon in the HUD over a plain cell of the effect area: its fill beside its sign.
    const auto* hint = play.effectArea.ActiveResourceHintViews().front().Get();
    const Vec3 hintCentre = hint->GetTransform().Position();
    EXPECT_TRUE(Near(PixelAt(*image, static_cast<int>(hintCentre.x) - 11, Height - static_cast<int>(hintCentre.y)),
                     Color32(250, 206, 74, 255), 12));
}

TEST_F(BoardScreenshotTest, MidTurnAHighlightedLineBurnsWhileABuildingCollectsItsLandAndRisesUnderItsParachute) {
    play.world.features.IsBurningFilledLinesEnabled = true;
    play.world.parachuteConfig.ParachuteViews.push_back({ReliefType::BuildingWindmill, "Parachutes/Windmill"});
    const Prefab fire = BoardEffectTemplates::LineFire();
    play.world.burning.SetBurningParticleVfx(play.pools, fire);
    const Prefab highlight = BoardEffectTemplates::LineHighlight();
    play.world.linesComboConfig.HighlightVfxOffset = Vec3(0, 0.35f, 0);
    play.world.linesCombo.SetHighlightVfx(play.pools, highlight);
    auto burn = play.world.field.ProcessField(play.world.Land({{4, 5}}, ReliefType::Forest), play.world.level.Token());
    play.Frames(33);
    auto collect = play.world.field.ProcessField(play.world.Land({{1, 1}}, ReliefType::BuildingWindmill), play.world.level.Token());
    play.Frames(18);
    ASSERT_EQ(play.world.flyAway.Flying().size(), 1u);
    const auto image = Shoot();
    ExpectGolden(*image, "board_mid_turn");

    const auto [rx, ry] = Projected(SlabTop({3, 2}) + Vec3(0, 0.021f, 0));
    EXPECT_TRUE(Near(PixelAt(*image, rx, ry), Color32(64, 148, 226, 255))) << "an untouched river block";
    // The parachute's canopy over the rising windmill.
    const Vec3 canopy = play.world.flyAway.Flying().front()->Position() + Vec3(0, 1.45f, 0);
    EXPECT_GE(NearAround(*image, canopy, BoardMeshes::CanopyColor("Parachutes/Windmill"), 6), 4);
    // Fire on the burning line.
    EXPECT_GE(CountNear(*image, PixelRect{0, 0, Width, Height}, Color32(255, 128, 32, 255), 10), 20);
}

}  // namespace
}  // namespace landrix
