/*
 * Checks the hints drawn on a 5 x 5 board while a figure is held: the outline of a building's
 * reach, the resource icons, the glowing cells and the landing preview. Tests place lands, hold a
 * figure over a cell, and read back the active views and the pools. The effect area is worked out
 * first, since the available cells leave out what it outlines. Calls are repeated without hiding
 * in between, so an update has to replace what the last one showed.
 */
#include <gtest/gtest.h>

#include <set>

#include "Scripts/CoreGame/LandPositionHighlight/AutoTilingUtils.h"
#include "Scripts/CoreGame/LandPositionHighlight/HintObjects.h"
#include "Scripts/CoreIntegration/Widgets/PoolableImage.h"
#include "engine/ui/Image.h"
#include "tests/game/CoreGame/BoardPlayFixture.h"

namespace landrix {
namespace {

using Cells = std::set<std::pair<int, int>>;

// An ordered copy as plain pairs, which can be compared with a literal and is printed in a steady
// order when a test fails.
Cells AsCells(const std::unordered_set<Vec2Int>& cells) {
    Cells sorted;
    for (const auto cell : cells) sorted.insert({cell.x, cell.y});
    return sorted;
}

TEST(AutoTilingUtilsTest, ATileSumsTheValuesOfItsNeighboursInTheSet) {
    // The neighbour above counts 1, the right one 2, the one below 4 and the left one 8, with y
    // growing downwards. The tile itself adds nothing, which is why the lone (5, 5) sums to 0.
    const std::unordered_set<Vec2Int> area{{1, 1}, {1, 0}, {2, 1}, {1, 2}, {0, 1}, {5, 5}};
    const struct {
        Vec2Int tile;
        int sum;
    } cases[] = {
        {{1, 1}, 1 + 2 + 4 + 8},  // an inner cell
        {{1, 0}, 4},              // only the cell below
        {{2, 1}, 8},              // only the cell to its left
        {{5, 5}, 0},              // alone
        {{3, 3}, 0},              // outside the set
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AutoTilingUtils::GetTileType(c.tile, area), c.sum) << c.tile.x << "," << c.tile.y;
    }
}

// The turn world's 5 x 5 board with the board's hints; the windmill reaches one cell along its
// row only.
class BoardHintsTest : public ::testing::Test {
protected:
    testing::BoardPlayWorld play;

    // The building data is handed out as const, hence the casts. With the vertical and diagonal
    // ranges at zero, only the horizontal one is left, which keeps the expected cells few.
    void SetUp() override {
        auto& windmill = const_cast<BuildingData&>(*play.world.board.buildings.GetBuildingData(ReliefType::BuildingWindmill));
        windmill.AffectedRangeVertical = 0;
        windmill.AffectedRangeDiagonal = 0;
    }
    Vec3 Cell(Vec2Int cell) const { return play.world.board.grid.GridIndexToWorldPosition(cell, 0.0f); }
    Figure& Single(ReliefType relief) { return play.TrayFigure(FigureType::SingleBlock, relief, 3.0f); }
    // Finds each tile's cell from its world position, so a tile drawn in the wrong place shows up
    // as a wrong key.
    std::map<std::pair<int, int>, int> TileSums() const {
        std::map<std::pair<int, int>, int> sums;
        for (const auto& tile : play.effectArea.ActiveHighlightObjects()) {
            const Vec2Int cell = play.world.board.grid.WorldPositionToGridIndexClamped(tile->GetTransform().Position());
            sums[{cell.x, cell.y}] = tile->NeighbourSum();
        }
        return sums;
    }
};

TEST_F(BoardHintsTest, AOneCellBuildingOutlinesItsReachWithTileSumsThatCountTheBuildingsCell) {
    Figure& windmill = Single(ReliefType::BuildingWindmill);
    // The building's own cell is not outlined but still counts as a neighbour. At (2, 2) the tile
    // on its left has it to the right and sums to 2; the tile on its right has it to the left and
    // sums to 8.
    const struct {
        Vec2Int at;
        Cells outlined;
        std::map<std::pair<int, int>, int> sums;
    } cases[] = {
        {{2, 2}, {{1, 2}, {3, 2}}, {{{1, 2}, 2}, {{3, 2}, 8}}},
        // (-1, 2) is off the board: never outlined, but it would count for its neighbours.
        {{0, 2}, {{1, 2}}, {{{1, 2}, 8}}},
    };
    for (const auto& c : cases) {
        // The second case runs on top of the first without hiding, so tiles left over from (2, 2)
        // would appear in its sums.
        const auto& outlined = play.effectArea.UpdateEffectAreaHighlightIfBuilding(windmill, Cell(c.at));
        EXPECT_EQ(AsCells(outlined), c.outlined) << c.at.x << "," << c.at.y;
        EXPECT_EQ(TileSums(), c.sums) << c.at.x << "," << c.at.y;
    }
    play.effectArea.HideHighlightObjects();
    EXPECT_TRUE(play.effectArea.ActiveHighlightObjects().empty());
    EXPECT_EQ(play.pools.FindPool(play.templates.EffectAreaTile())->NumActive(), 0) << "tiles go back to their pool";
}

TEST_F(BoardHintsTest, ALandFigureHasNoEffectAreaAndABuildingShowsTheResourceOfLandItWouldTake) {
    Figure& plain = Single(ReliefType::Plain);
    EXPECT_TRUE(play.effectArea.UpdateEffectAreaHighlightIfBuilding(plain, Cell({2, 2})).empty());

    // Both lands lie within the windmill's reach, one on each side, so the single hint expected
    // below has to come from the plain.
    play.world.Place({3, 2}, ReliefType::Plain);
    play.world.Place({1, 2}, ReliefType::Forest);  // no recipe of the windmill takes it
    Figure& windmill = Single(ReliefType::BuildingWindmill);
    play.effectArea.UpdateEffectAreaHighlightIfBuilding(windmill, Cell({2, 2}));
    ASSERT_EQ(play.effectArea.ActiveResourceHintViews().size(), 1u);
    const auto* hint = play.effectArea.ActiveResourceHintViews().front().Get();
    EXPECT_EQ(hint->GetImage()->GetSprite(), ResourceIconSprite("Sprites/Resources/Food"));
    EXPECT_EQ(&hint->GetTransform().Parent()->GetGameObject(), &play.hud.GetGameObject()) << "in the HUD";
}

TEST_F(BoardHintsTest, ResourceHintsAskEveryBuildingKindThatTakesTheLandAndTheFirstLandedWins) {
    // Both the windmill and the water pump take plain here; only a water pump is on the board.
    auto& pump = const_cast<BuildingData&>(*play.world.board.buildings.GetBuildingData(ReliefType::BuildingWaterPump));
    // Plain is added to the pump's recipes so that two building kinds would take the same land and
    // the choice depends on which of them has landed.
    pump.RecipeBook = {{ReliefType::River, 0.5f}, {ReliefType::Plain, 3.0f}};
    auto turn = play.world.field.ProcessField(play.world.Land({{2, 2}}, ReliefType::BuildingWaterPump), play.world.level.Token());
    int shown = 0;
    auto counted = play.hintFactory.HintShown().Subscribe([&](PoolableImage&) { ++shown; });

    Figure& plain = play.TrayFigure(FigureType::ShapeI, ReliefType::Plain, -3.0f);
    plain.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));  // lying along the row
    // Tray figures are scaled down to half, which would put the blocks half a cell apart; at full
    // size they cover one cell each.
    plain.SetLocalScale(Vec3::one);                          // held, at full size
    // The middle of a four-cell figure lies between two cells, hence the half step. Columns 0 to 3
    // and 1 to 4 both include the pump's 1 to 3, so three hints are due whichever way the rounding
    // goes.
    play.resourceHints.ShowTerraformResourceHintsIfNotBuilding(plain, Cell({2, 1}) + Vec3(0.5f, 0.0f, 0.0f));
    // The I covers four cells of row 1 from column 1 or 0; the pump at (2, 2) reaches (1..3, 1).
    EXPECT_EQ(play.resourceHints.ActiveResourceHintViews().size(), 3u);
    EXPECT_EQ(shown, 3) << "the HUD hears each hint";

    Figure& forest = Single(ReliefType::Forest);
    // The cell is within the pump's reach, so only the missing forest recipe keeps it bare. The
    // three earlier hints must be gone as well.
    play.resourceHints.ShowTerraformResourceHintsIfNotBuilding(forest, Cell({2, 1}));
    EXPECT_TRUE(play.resourceHints.ActiveResourceHintViews().empty()) << "no landed building takes forest";
}

TEST_F(BoardHintsTest, AvailableCellsGlowUntilAPositionExcludesTheEffectAreaAndItsOwnCell) {
    // P is plain and F is forest. Each plain has an empty cell to its left or right, as the
    // windmill needs with its horizontal reach, while the forest in the middle has neither.
    play.world.Setup({".....", "..P..", ".PFP.", "..P..", "....."});
    Figure& windmill = Single(ReliefType::BuildingWindmill);
    play.availableCells.PopulatePotentialBlocksIndexes(windmill);
    EXPECT_EQ(AsCells(play.availableCells.PotentialCellsIndexes()), (Cells{{2, 1}, {1, 2}, {3, 2}, {2, 3}}))
        << "plain next to an empty cell along a row; forest is not the windmill's";
    // Without an outlined area or a position nothing is left out, so all four cells glow.
    play.availableCells.UpdateAvailableCellsHighlight(windmill, nullptr, std::nullopt);
    EXPECT_EQ(play.availableCells.ActiveHighlights().size(), 4u);
    const auto* glow = play.availableCells.ActiveHighlights().at(Vec2Int(2, 1)).Get();
    EXPECT_EQ(glow->HighlightColor(), play.world.board.buildings.GetAvailableCellHighlightColor(ReliefType::Plain));

    // At (0, 2) the windmill outlines only (1, 2). That set is handed on to the next call, which
    // leaves three of the four cells glowing; its own cell is empty and was not among them.
    const auto& outlined = play.effectArea.UpdateEffectAreaHighlightIfBuilding(windmill, Cell({0, 2}));
    play.availableCells.UpdateAvailableCellsHighlight(windmill, &outlined, Cell({0, 2}));
    Cells glowing;
    for (const auto& [cell, highlight] : play.availableCells.ActiveHighlights()) glowing.insert({cell.x, cell.y});
    EXPECT_EQ(glowing, (Cells{{2, 1}, {3, 2}, {2, 3}})) << "(1, 2) is inside the effect area";
    play.availableCells.ClearHighlightedBlocks();
    // The highlights are pooled, so clearing has to hand them back and not merely forget them.
    EXPECT_EQ(play.pools.FindPool(play.templates.AvailableCell())->NumActive(), 0);
}

TEST_F(BoardHintsTest, ThePreviewTakesTheShapeOfItsFigureTypeAndItsColourFollowsTheFit) {
    play.preview.ShowHighlightView(FigureType::ShapeT);
    GameObject* shown = play.preview.CurrentHighlight();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform().ChildCount(), 4) << "a tile under each block";
    // The cell is the same in both updates, so the change of colour can come only from the flag
    // that says whether the figure fits.
    play.preview.UpdateHighlightPosition(Cell({1, 1}), false);
    EXPECT_EQ(play.preview.CurrentColor(), play.highlightConfig.CannotLandColor);
    play.preview.UpdateHighlightPosition(Cell({1, 1}), true);
    EXPECT_EQ(play.preview.CurrentColor(), play.highlightConfig.CanLandColor);
    play.preview.HideHighlightView();
    EXPECT_EQ(play.preview.CurrentHighlight(), nullptr);
}

}  // namespace
}  // namespace landrix
