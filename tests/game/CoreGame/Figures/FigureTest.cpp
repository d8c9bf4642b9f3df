/*
 * Builds figures from the board's templates through its factory and checks what they carry:
 * relief, meshes, block kinds and the geometry of blocks, pick-up box, width and drag point.
 * Blocks behave as children of their figure, so the expected world positions come from the
 * template offset, scaled and turned by the figure and then moved by its position. Each test makes
 * its own Board, so a test may alter the catalogues or destroy figures without touching the
 * others.
 */
#include "Scripts/CoreGame/Figures/Figure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../BoardFixture.h"
#include "Scripts/CoreGame/Blocks/BuildingBlock.h"

namespace landrix {
namespace {

using testing::Board;

TEST(FigureTest, ALandFigureCarriesItsReliefOnEveryBlockDressedInThatLandsMeshes) {
    Board board({8, 8});
    const auto& prefab = board.figures.GetFigureData(FigureType::ShapeT)->Prefab;
    // The two flags are switched together here: both true gives a draggable figure in box meshes,
    // both false a fixed one in relief meshes.
    auto& tray = board.factory.Create(prefab, ReliefType::Forest, true, true);
    auto& landed = board.factory.Create(prefab, ReliefType::Forest, false, false);

    EXPECT_EQ(tray.FigureType(), FigureType::ShapeT);
    EXPECT_EQ(tray.ReliefType(), ReliefType::Forest);
    EXPECT_TRUE(tray.IsDraggable());
    EXPECT_FALSE(landed.IsDraggable());
    ASSERT_EQ(tray.Blocks().size(), 4u);
    // Each land has two meshes of either kind and a block may wear either, so the test asks for
    // membership and not for one name.
    const std::set<std::string> boxes{"Forest/Box1", "Forest/Box2"};
    const std::set<std::string> reliefs{"Forest/Relief1", "Forest/Relief2"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(tray.Blocks()[i]->ReliefType(), ReliefType::Forest);
        EXPECT_EQ(tray.Blocks()[i]->LocalPosition(), prefab.Blocks[i]) << "blocks keep the template's order";
        EXPECT_TRUE(boxes.contains(tray.Blocks()[i]->Mesh())) << tray.Blocks()[i]->Mesh();
        EXPECT_TRUE(reliefs.contains(landed.Blocks()[i]->Mesh())) << landed.Blocks()[i]->Mesh();
    }
}

TEST(FigureTest, ALandKindMissingFromTheMeshCatalogueWearsTheFirstEntrysMeshes) {
    Board board({8, 8});
    // With its entry gone, River has no meshes of its own, and the figure has to fall back on the
    // entry at the front, Plain.
    board.reliefs.ReliefMeshesData.erase(board.reliefs.ReliefMeshesData.begin() + 3);  // River
    auto& figure = board.factory.Create(board.figures.GetFigureData(FigureType::ShapeO)->Prefab,
                                        ReliefType::River, true, true);
    // rfind with position 0 can match only at the start, so a result of 0 means the name begins
    // with "Plain/Box".
    for (const auto* block : figure.Blocks())
        EXPECT_EQ(block->Mesh().rfind("Plain/Box", 0), 0u) << block->Mesh();
}

TEST(FigureTest, ABuildingFigureHoldsOneBuildingBlockPerCellWhereThePlainBlocksStood) {
    Board board({8, 8});
    const auto& prefab = board.figures.GetFigureData(FigureType::ShapeS)->Prefab;
    auto& figure = board.factory.Create(prefab, ReliefType::BuildingSawmill, true, true);
    // Moved after creation, so the check below also shows that the building blocks hang on the
    // figure. Without turn or scale, a block's place is simply the figure's position plus its
    // template offset.
    figure.SetPosition(Vec3(2.0f, 0.0f, -1.0f));

    ASSERT_EQ(figure.Blocks().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* block = figure.Blocks()[i];
        EXPECT_NE(dynamic_cast<const BuildingBlock*>(block), nullptr);
        EXPECT_EQ(block->ReliefType(), ReliefType::BuildingSawmill);
        EXPECT_EQ(block->Mesh(), "Buildings/Sawmill");
        EXPECT_EQ(block->Position(), Vec3(2.0f, 0.0f, -1.0f) + prefab.Blocks[i]);
    }

    // The relief is a building kind, but this board holds no data for it, so the blocks are not
    // replaced and still carry the relief they were asked for.
    auto& unknown = board.factory.Create(prefab, ReliefType::BuildingWaterPump, true, true);
    for (const auto* block : unknown.Blocks()) {
        EXPECT_EQ(dynamic_cast<const BuildingBlock*>(block), nullptr)
            << "no building data: plain blocks stay";
        EXPECT_EQ(block->ReliefType(), ReliefType::BuildingWaterPump);
    }
}

TEST(FigureTest, AQuarterTurnCarriesTheFarSideToTheRightAndBlocksFollowTheFigure) {
    Board board({8, 8});
    auto& figure = board.Make(FigureType::ShapeI);  // blocks from z 1.5 (far) down to -1.5
    figure.SetPosition(Vec3(1.0f, 0.0f, 1.0f));
    // A yaw of 90 degrees takes local z to world x. Block 0 at z 1.5 lands at x 1 + 1.5 = 2.5, and
    // block 3 at z -1.5 lands at x 1 - 1.5 = -0.5.
    figure.SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(figure.Blocks()[0]->Position(), Vec3(2.5f, 0.0f, 1.0f));
    EXPECT_EQ(figure.Blocks()[3]->Position(), Vec3(-0.5f, 0.0f, 1.0f));

    // The scale shrinks the offset and not the figure's position: 1 + 1.5 * 0.5 = 1.75.
    figure.SetLocalScale(Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(figure.Blocks()[0]->Position(), Vec3(1.75f, 0.0f, 1.0f));

    // A block moved on its own keeps its place as the figure moves on.
    auto& block = *figure.Blocks()[1];
    block.SetPosition(Vec3(-3.0f, 0.0f, 2.0f));
    EXPECT_EQ(block.Position(), Vec3(-3.0f, 0.0f, 2.0f));
    // The figure moves by 1 along x and so does the block, from -3 to -2: setting a world position
    // changed the block's local place but did not detach it.
    figure.SetPosition(Vec3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(block.Position(), Vec3(-2.0f, 0.0f, 2.0f));

    // This sets the world rotation, so it has to cancel out the quarter turn the figure still has.
    block.SetRotation(Quaternion::identity);
    EXPECT_EQ(block.Rotation(), Quaternion::identity) << "upright whatever the figure's turn";
}

TEST(FigureTest, ThePickUpBoxSpansTheGivenWorldSizesWhateverTheQuarterTurn) {
    Board board({8, 8});
    struct Case {
        float yaw;
        Vec3 size;
    };
    const Case cases[] = {
        {0.0f, {2, 0.5f, 1}}, {90.0f, {1, 0.5f, 2}}, {180.0f, {2, 0.5f, 1}}, {270.0f, {1, 0.5f, 2}}};
    for (const auto& c : cases) {
        auto& figure = board.Make(FigureType::ShapeL, ReliefType::Plain, c.yaw);
        // The sizes are given along world x and z, while the box is kept in the figure's own axes.
        // At 90 and 270 degrees those axes are swapped, so 2 by 1 is stored as 1 by 2; the height
        // stays 0.5.
        figure.SetColliderSize(Vec2(2.0f, 1.0f));
        EXPECT_EQ(figure.ColliderSize(), c.size) << "turned " << c.yaw;
    }
}

TEST(FigureTest, DestroyingAFigureCancelsItsToken) {
    Board board({8, 8});
    auto& figure = board.Make(FigureType::ShapeO);
    // Taken before the figure is destroyed, because the reference to the figure must not be used
    // afterwards.
    const auto token = figure.GetCancellationTokenOnDestroy();
    EXPECT_EQ(board.factory.Count(), 1u);
    board.factory.Destroy(figure);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(board.factory.Count(), 0u);
}

TEST(FigureTest, TheTotalWidthSpansTheBlocksAlongWorldXEachAsWideAsItsOwnScale) {
    Board board({8, 8});
    struct Case {
        FigureType type;
        float yaw;
        float figureScale;
        float width;
    };
    const Case cases[] = {
        {FigureType::ShapeI, 0.0f, 1.0f, 1.0f},   // upright: one column
        {FigureType::ShapeI, 90.0f, 1.0f, 4.0f},  // lying along x
        {FigureType::ShapeT, 0.0f, 1.0f, 3.0f},
        {FigureType::ShapeO, 0.0f, 0.5f, 1.5f},   // a tray figure: its blocks stand half as far apart
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToString(c.type) << " turned " << c.yaw);
        auto& figure = board.Make(c.type, ReliefType::Plain, c.yaw);
        figure.SetLocalScale(Vec3(c.figureScale, c.figureScale, c.figureScale));
        EXPECT_NEAR(figure.GetTotalWidth(), c.width, 1e-5f);
    }
    auto& single = board.Make(FigureType::SingleBlock);
    // With a single block the centres span nothing, so the width is the block's own x scale.
    single.Blocks()[0]->SetLocalScale(Vec3(2.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(single.GetTotalWidth(), 2.0f);
}

TEST(FigureTest, TheDragPositionIsTheFigureMovedByItsTemplatesOffsetAndReadsBackWhatWasWritten) {
    Board board({8, 8});
    // A copy, so the changed offset stays out of the board's catalogue.
    FigureTemplate prefab = board.figures.GetFigureData(FigureType::ShapeO)->Prefab;
    prefab.DragOffsetPoint = Vec3(0.0f, 0.0f, 1.5f);
    auto& figure = board.factory.Create(prefab, ReliefType::Plain, true, true);
    // Writing the drag position puts the figure at that point plus the offset: z becomes -1 + 1.5
    // = 0.5. Reading takes the offset off again.
    figure.SetDragPosition(Vec3(2.0f, 0.5f, -1.0f));
    EXPECT_EQ(figure.DragPosition(), Vec3(2.0f, 0.5f, -1.0f));
    EXPECT_EQ(figure.Position(), Vec3(2.0f, 0.5f, 0.5f)) << "the figure sits the offset away from the held point";
}

}  // namespace
}  // namespace landrix
