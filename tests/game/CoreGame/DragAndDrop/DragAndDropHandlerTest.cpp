/*
 * Drives the drag handler with simulated pointer frames and checks what becomes of a tray figure:
 * picked up, carried with a preview, landed, or sent back. A press and the moves after it set the
 * controller's current figure and land position; the release then either starts a flight to the
 * board or a return to the tray. Both take time, so tests check the state right after the release
 * and again after enough frames for the motion to end. Detection must be running before a press
 * has any effect, which SetUp sees to.
 */
#include "Scripts/CoreGame/DragAndDrop/DragAndDropHandler.h"

#include <gtest/gtest.h>

#include "tests/game/CoreGame/BoardPlayFixture.h"

namespace landrix {
namespace {

// A 5 x 5 board; a plain O figure (block 0 its far-left cell) waits in the tray. Pointer frames
// go through the board camera and the figures' pick-up boxes.
class DragAndDropHandlerTest : public ::testing::Test {
protected:
    // The world comes first because the tray figure is created in it and the start position is
    // read from that figure. The position is a copy, so it still marks the tray place after the
    // figure has moved.
    testing::BoardPlayWorld play;
    Figure& tray = play.TrayFigure(FigureType::ShapeO, ReliefType::Plain);
    const Vec3 trayPosition = tray.Position();

    void SetUp() override { play.drag.RunDragDetection(); }

    // Uses the figure's present position, so it points at the tray only while the figure is there.
    Vec2 TrayPoint() const { return play.ScreenOf(tray.Position()); }
    // Picks the tray figure up and carries it to where block 0 snaps onto the cell.
    void PickUpAndCarryTo(Vec2Int cell) {
        play.Press(TrayPoint());
        // A failed assertion in a helper ends the helper and not the test, so the test's own
        // checks still run after it.
        ASSERT_TRUE(play.drag.IsDraggingRx().Value()) << "the press hits the figure's pick-up box";
        play.MoveTo(play.PointerForCell(tray, cell), 2);
    }
    // Cells of the landed figure's blocks.
    std::vector<Vec2Int> LandedCells(const Figure& figure) const {
        // The scan goes through y within x, which fixes the order of the result: an O landed at
        // (1, 1) gives (1, 1), (1, 2), (2, 1), (2, 2).
        std::vector<Vec2Int> cells;
        for (int x = 0; x < 5; ++x) {
            for (int y = 0; y < 5; ++y) {
                const Block* block = play.world.board.grid.GetBlockByIndex(x, y);
                // The owner is compared by address, so blocks of another figure of the same shape
                // are not counted.
                if (block && &block->Owner() == &figure) cells.emplace_back(x, y);
            }
        }
        return cells;
    }
    // Time for the flight and the bounce.
    void LetTheLandingEnd() { play.Frames(60); }
};

TEST_F(DragAndDropHandlerTest, APressOnTheTrayFigurePicksItUpAtFullSizeAndOnNothingElseDoesNothing) {
    play.Press(play.ScreenOf(Vec3(40.0f, 0.0f, 40.0f)));
    EXPECT_FALSE(play.drag.IsDraggingRx().Value()) << "nothing under the pointer";
    // The empty press is released first, so that the next one counts as a new press.
    play.Release(play.ScreenOf(Vec3(40.0f, 0.0f, 40.0f)));

    play.Press(TrayPoint());
    EXPECT_TRUE(play.drag.IsDraggingRx().Value());
    EXPECT_EQ(play.drag.DraggingFigure(), &tray);
    EXPECT_EQ(play.controller.CurrentFigure(), &tray);
    EXPECT_EQ(tray.LocalScale(), Vec3::one) << "the tray shows figures smaller";
    EXPECT_EQ(tray.Position(), trayPosition) << "it starts to move in the next frame";
    for (const auto* block : tray.Blocks()) EXPECT_NE(block->Tint(), Color::white) << "the held figure looks active";
}

TEST_F(DragAndDropHandlerTest, AFigureThatIsNotDraggableIsNotPickedUp) {
    tray.SetIsDraggable(false);
    play.Press(TrayPoint());
    EXPECT_FALSE(play.drag.IsDraggingRx().Value());
    EXPECT_EQ(play.controller.CurrentFigure(), nullptr);
}

TEST_F(DragAndDropHandlerTest, AHeldFigureFollowsThePointerAndShowsItsPreviewWhereItWouldLand) {
    PickUpAndCarryTo({1, 1});
    ASSERT_TRUE(play.controller.CurrentLandPosition().Value().has_value());
    EXPECT_TRUE(play.controller.CanLandFigure());
    const Vec3 snapped = *play.controller.CurrentLandPosition().Value();
    const Vec3 cellCentre = play.world.board.grid.GridIndexToWorldPosition({1, 1}, 0.0f);
    // The centre is taken at height 0, so the y of this difference is the height at which block 0
    // hovers, while x and z show how well it sits over the cell.
    const Vec3 offCentre = tray.Blocks()[0]->Position() - cellCentre;
    EXPECT_NEAR(Vec2(offCentre.x, offCentre.z).magnitude(), 0.0f, 0.05f) << "block 0 over the cell";
    EXPECT_FLOAT_EQ(offCentre.y, play.dragConfig.FingerOffset.y) << "hovering";
    ASSERT_NE(play.preview.CurrentHighlight(), nullptr);
    EXPECT_EQ(play.preview.CurrentHighlight()->GetTransform().Position(), snapped);
    EXPECT_EQ(play.preview.CurrentColor(), play.highlightConfig.CanLandColor);
}

TEST_F(DragAndDropHandlerTest, AReleaseWhereTheFigureFitsLandsItAndHidesThePreviewInThatFrame) {
    PickUpAndCarryTo({1, 1});
    play.Release(play.PointerForCell(tray, {1, 1}));
    EXPECT_FALSE(play.drag.IsDraggingRx().Value());
    EXPECT_FALSE(tray.IsDraggable()) << "a landing figure cannot be picked up";
    EXPECT_EQ(play.preview.CurrentHighlight(), nullptr);
    EXPECT_EQ(play.controller.CurrentFigure(), nullptr);
    // The cells stay empty until the flight ends, although the controller has already let go of
    // the figure.
    EXPECT_TRUE(LandedCells(tray).empty()) << "it is still flying";
    LetTheLandingEnd();
    EXPECT_EQ(LandedCells(tray), (std::vector<Vec2Int>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
}

TEST_F(DragAndDropHandlerTest, AReleaseOffTheBoardSendsTheFigureBackAtTrayScaleAndItCanBeTakenAgainOnlyOnceBack) {
    play.Press(TrayPoint());
    play.MoveTo(play.ScreenOf(Vec3(-30.0f, 0.0f, 0.0f)), 2);
    EXPECT_FALSE(play.controller.CurrentLandPosition().Value().has_value());
    play.Release(play.ScreenOf(Vec3(-30.0f, 0.0f, 0.0f)));
    // The scale drops to half at the release itself, before the figure is back.
    EXPECT_EQ(tray.LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(tray.IsDraggable());
    // Aims at where the figure is now, so the press is refused because of the flight and not
    // because it misses.
    play.Press(play.ScreenOf(tray.Position()));
    EXPECT_FALSE(play.drag.IsDraggingRx().Value()) << "not while it flies back";
    play.Release(play.ScreenOf(tray.Position()));
    play.Frames(30);
    EXPECT_NEAR((tray.Position() - trayPosition).magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(tray.IsDraggable());
    play.Press(TrayPoint());
    EXPECT_TRUE(play.drag.IsDraggingRx().Value());
}

TEST_F(DragAndDropHandlerTest, ForbidLandSendsEveryReleaseBackUntilForceDropWhichFreezesTheFigureAndLandsItOnRelease) {
    play.drag.ForbidLand();
    // Two rounds show that the ban is not used up by the first release.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PickUpAndCarryTo({1, 1});
        // The figure would fit here, so its return comes from the ban and not from the board.
        ASSERT_TRUE(play.controller.CanLandFigure());
        play.Release(play.PointerForCell(tray, {1, 1}));
        play.Frames(30);
        EXPECT_TRUE(LandedCells(tray).empty()) << "attempt " << attempt;
        EXPECT_NEAR((tray.Position() - trayPosition).magnitude(), 0.0f, 1e-4f);
    }
    PickUpAndCarryTo({2, 2});
    play.drag.ForceDrop();
    const Vec3 frozen = tray.Position();
    // The new target (0, 3) would also have room for the O, so a figure that still followed the
    // pointer would land there and fail the last check.
    play.MoveTo(play.PointerForCell(tray, {0, 3}), 3);
    EXPECT_EQ(tray.Position(), frozen) << "the figure no longer follows";
    play.Release(play.PointerForCell(tray, {0, 3}));
    LetTheLandingEnd();
    EXPECT_EQ(LandedCells(tray), (std::vector<Vec2Int>{{2, 2}, {2, 3}, {3, 2}, {3, 3}})) << "at the last preview";
}

TEST_F(DragAndDropHandlerTest, TheMoveSoundPlaysOnceForEachChangeOfTheSnappedCellOnTheBoard) {
    play.Press(TrayPoint());
    // The first snap onto (1, 1) is the first sound, (2, 1) the second, and coming back to (2, 1)
    // from off the board the third: leaving the board makes the next snap a change again.
    play.MoveTo(play.PointerForCell(tray, {1, 1}), 2);
    play.MoveTo(play.PointerForCell(tray, {1, 1}) + Vec2(2.0f, 1.0f), 2);  // the same cell
    play.MoveTo(play.PointerForCell(tray, {2, 1}), 2);
    play.MoveTo(play.ScreenOf(Vec3(-30.0f, 0.0f, 0.0f)), 2);  // off the board: silent
    play.MoveTo(play.PointerForCell(tray, {2, 1}), 2);
    EXPECT_EQ(play.sounds.Count(TilesSounds::Move), 3);
}

TEST_F(DragAndDropHandlerTest, InputTurnedOffMidDragSendsTheFigureBackInsteadOfLandingIt) {
    PickUpAndCarryTo({1, 1});
    ASSERT_TRUE(play.controller.CanLandFigure());
    auto disable = play.disabler.DisableInput();
    // One frame is enough for the handler to see the input off, though the pointer is still held
    // down.
    play.Frames(1);
    EXPECT_FALSE(play.drag.IsDraggingRx().Value());
    play.Frames(30);
    EXPECT_TRUE(LandedCells(tray).empty());
    EXPECT_NEAR((tray.Position() - trayPosition).magnitude(), 0.0f, 1e-4f);
    EXPECT_EQ(tray.LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
}

TEST_F(DragAndDropHandlerTest, ASecondFigurePickedUpDuringAFlightCannotTakeTheCellsThatFlightReserved) {
    Figure& second = play.TrayFigure(FigureType::SingleBlock, ReliefType::Forest, 3.0f);
    PickUpAndCarryTo({1, 1});
    play.Release(play.PointerForCell(tray, {1, 1}));
    ASSERT_TRUE(LandedCells(tray).empty()) << "the first figure is in the air";

    play.Press(play.ScreenOf(second.Position()));
    ASSERT_EQ(play.drag.DraggingFigure(), &second);
    // (2, 2) is the fourth cell of the O flying to (1, 1). The grid is still empty there, so only
    // the reservation can refuse it.
    play.MoveTo(play.PointerForCell(second, {2, 2}), 2);
    // A snapped position and leave to land are separate: the preview shows over the taken cell,
    // but in the forbidding colour.
    EXPECT_TRUE(play.controller.CurrentLandPosition().Value().has_value());
    EXPECT_FALSE(play.controller.CanLandFigure()) << "(2, 2) is the flying figure's";
    EXPECT_EQ(play.preview.CurrentColor(), play.highlightConfig.CannotLandColor);
    play.Release(play.PointerForCell(second, {2, 2}));
    LetTheLandingEnd();
    EXPECT_EQ(LandedCells(tray).size(), 4u) << "the first landing is whole";
    EXPECT_TRUE(LandedCells(second).empty()) << "the second went back";
    // Reservations must go once the flight is over, or the cells would stay closed to later
    // figures.
    EXPECT_TRUE(play.controller.ReservedCells().empty());
}

TEST_F(DragAndDropHandlerTest, StopDragDetectionSendsAHeldFigureBackAndEndsTheLoop) {
    PickUpAndCarryTo({1, 1});
    play.drag.StopDragDetection();
    EXPECT_FALSE(play.drag.IsDraggingRx().Value());
    // The return flight still runs to its end after detection has stopped.
    play.Frames(30);
    EXPECT_NEAR((tray.Position() - trayPosition).magnitude(), 0.0f, 1e-4f);
    play.Press(TrayPoint());
    EXPECT_FALSE(play.drag.IsDraggingRx().Value()) << "no loop, no pick-up";
}

}  // namespace
}  // namespace landrix
