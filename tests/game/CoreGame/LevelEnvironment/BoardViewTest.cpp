/*
 * Checks that the scene objects drawn for figures follow the game model. A test makes figures
 * through the play world, changes them on the model side, runs a frame where one is needed, and
 * then reads the transforms, meshes and active flags of the matching view. Views are looked up by
 * figure and their blocks by index, so the order of the renderers has to match the order of the
 * figure's blocks. The last test feeds the tray icon controller from a hand-filled queue whose
 * event announces a new deal.
 */
#include "Scripts/CoreGame/LevelEnvironment/BoardView.h"

#include <gtest/gtest.h>

#include "Scripts/CoreGame/Figures/FigureIconsHintController.h"
#include "Scripts/CoreGame/Figures/FigureView.h"
#include "Scripts/CoreGame/StackelQueue/IFigureQueueProvider.h"
#include "Scripts/CoreGame/Blocks/BoardMeshes.h"
#include "Scripts/CoreGame/Vfx/PoolableSpriteObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/CoreGame/BoardPlayFixture.h"

namespace landrix {
namespace {

class BoardViewTest : public ::testing::Test {
protected:
    testing::BoardPlayWorld play;

    // The figure must have a view, as the pointer is used unchecked. Passing true keeps inactive
    // objects in the list, so a destroyed block still holds its place and index i stays the same
    // block in the view and in the model.
    std::vector<GameObject*> BlockObjects(const Figure& figure) const {
        std::vector<GameObject*> blocks;
        FigureView* view = play.view.ViewOf(figure);
        for (auto* renderer : view->GetComponentsInChildren<MeshRenderer>(true)) blocks.push_back(&renderer->GetGameObject());
        return blocks;
    }
};

TEST_F(BoardViewTest, EveryFigureTheFactoryMakesGetsAViewWhosePickUpBoxMapsBackToIt) {
    Figure& figure = play.TrayFigure(FigureType::ShapeL, ReliefType::Mountains);
    FigureView* view = play.view.ViewOf(figure);
    ASSERT_NE(view, nullptr);
    // The ray is cast through the figure's own projected position, so the first thing it should
    // meet is the pick-up box of that figure. Identity is then checked by address.
    const Ray ray = play.camera.ScreenPointToRay(Vec3(play.ScreenOf(figure.Position()).x, play.ScreenOf(figure.Position()).y, 0.0f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 999.0f, play.dragConfig.ObjectLayerMask));
    EXPECT_EQ(FigureView::FigureOf(*hit.collider), &figure);
    EXPECT_EQ(BlockObjects(figure).size(), 4u);
}

TEST_F(BoardViewTest, ViewsFollowTheModelEachFrameHideDestroyedBlocksAndGoWithTheirFigure) {
    Figure& figure = play.TrayFigure(FigureType::ShapeO, ReliefType::Forest);
    figure.SetPosition(Vec3(1.0f, 0.5f, -2.0f));
    figure.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Blocks 1 and 2 are changed in different ways, so one frame shows scaling and hiding side by
    // side. Block 2 is left out of the position check below.
    figure.Blocks()[1]->SetLocalScale(Vec3(0.25f, 0.25f, 0.25f));
    figure.Blocks()[2]->Destroy();
    play.Frames(1);
    const auto blocks = BlockObjects(figure);
    ASSERT_EQ(blocks.size(), 4u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (i == 2) continue;
        EXPECT_NEAR((blocks[i]->GetTransform().Position() - figure.Blocks()[i]->Position()).magnitude(), 0.0f, 1e-4f) << i;
    }
    // World scale multiplies down the hierarchy: 0.5 from above the block times its own 0.25 gives
    // 0.125.
    EXPECT_NEAR(blocks[1]->GetTransform().LossyScale().x, 0.5f * 0.25f, 1e-4f);
    EXPECT_FALSE(blocks[2]->ActiveSelf()) << "a destroyed block is hidden";
    EXPECT_EQ(play.view.ViewOf(figure)->GetTransform().Position(), figure.Position());

    play.world.board.factory.Destroy(figure);
    play.Frames(1);
    EXPECT_EQ(play.view.ViewOf(figure), nullptr);
}

TEST_F(BoardViewTest, ABlockWearsTheMeshOfItsKeyAndABuildingCellItsBuilding) {
    Figure& land = play.TrayFigure(FigureType::SingleBlock, ReliefType::River);
    Figure& building = play.TrayFigure(FigureType::SingleBlock, ReliefType::BuildingQuarry, 3.0f);
    // Only the address is kept, and the swap is proved by the renderer pointing at another mesh
    // after a frame.
    const auto* landMesh = BlockObjects(land)[0]->GetComponent<MeshRenderer>()->GetMesh().get();
    land.Blocks()[0]->SetMesh("Meshes/Relief/River/Land_01");
    play.Frames(1);
    EXPECT_NE(BlockObjects(land)[0]->GetComponent<MeshRenderer>()->GetMesh().get(), landMesh) << "the swap shows";
    // This compares mesh identity and not geometry, so the mesh lookup has to hand out one shared
    // mesh per building.
    EXPECT_EQ(BlockObjects(building)[0]->GetComponent<MeshRenderer>()->GetMesh(), BoardMeshes::Building(ReliefType::BuildingQuarry));
}

// A tray dealt by hand.
class DealtTray final : public IFigureQueueProvider {
public:
    const IReadOnlyReactiveProperty<int>& TotalFiguresLeftRx() const override { return _left; }
    const std::vector<Figure*>& ActiveQueueFigures() const override { return figures; }
    const Event<>& ActiveQueueDataUpdated() const override { return dealt; }
    void Initialize(Vec3, Vec2Int) override {}
    void SetupQueue() override {}
    // Finishes at once and leaves the list alone; a test that wants a figure out of the tray edits
    // the list itself.
    Task<> RemoveFigure(Figure&) override { return Tasks::CompletedTask(); }
    Vec3 GetPositionByQueueIndex(int) const override { return Vec3(); }

    // Borrowed pointers: the figures belong to the play world and must stay alive while they are
    // listed here.
    std::vector<Figure*> figures;
    // Changing the list announces nothing, so this has to be invoked after each edit.
    Event<> dealt;

private:
    ReactiveProperty<int> _left{0};
};

TEST_F(BoardViewTest, TrayIconsShowTheResourceEachFigureYieldsAndGoWhenItStartsLanding) {
    // The config is handed out as const, and the cast lets the test fix the recipe. With Mountains
    // listed before Plain, the icon expected below is Stone, the resource of the first entry.
    auto& quarry = const_cast<BuildingData&>(*play.world.board.buildings.GetBuildingData(ReliefType::BuildingQuarry));
    quarry.RecipeBook = {{ReliefType::Mountains, 1.0f}, {ReliefType::Plain, 1.0f}};
    DealtTray tray;
    FigureIconsHintController icons(play.world.board.figures, play.resourcesViews, play.world.board.buildings, tray,
                                    play.world.board.size, play.pools, play.view);
    icons.Initialize();
    Figure& forest = play.TrayFigure(FigureType::ShapeT, ReliefType::Forest, -2.0f);
    Figure& building = play.TrayFigure(FigureType::SingleBlock, ReliefType::BuildingQuarry, 2.0f);
    tray.figures = {&forest, &building};
    tray.dealt.Invoke();

    const struct {
        const Figure* figure;
        const char* icon;
    } cases[] = {{&forest, "Sprites/Resources/Wood"}, {&building, "Sprites/Resources/Stone"}};
    for (const auto& c : cases) {
        const auto* shown = icons.IconOf(*c.figure);
        ASSERT_NE(shown, nullptr) << c.icon;
        EXPECT_EQ(shown->GetSpriteRenderer()->GetSprite(), ResourceIconSprite(c.icon));
        EXPECT_NEAR((shown->GetTransform().Position() - icons.IconPoint(*c.figure)).magnitude(), 0.0f, 1e-4f);
    }
    // The icon travels with its figure.
    const Vec3 before = icons.IconOf(forest)->GetTransform().Position();
    forest.SetPosition(forest.Position() + Vec3(1.0f, 0.0f, 0.0f));
    play.Frames(1);
    EXPECT_NEAR((icons.IconOf(forest)->GetTransform().Position() - before - Vec3(1.0f, 0.0f, 0.0f)).magnitude(), 0.0f, 1e-4f);

    // No frame is run before the check, so the icon has to go within this call.
    icons.OnStartLandingFigure(forest);
    EXPECT_EQ(icons.IconOf(forest), nullptr);
    EXPECT_NE(icons.IconOf(building), nullptr) << "the other keeps its icon until the next deal";
    tray.figures = {&building};
    tray.dealt.Invoke();
    EXPECT_NE(icons.IconOf(building), nullptr);
    icons.Dispose();
}

}  // namespace
}  // namespace landrix
