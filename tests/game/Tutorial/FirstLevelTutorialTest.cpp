// The shipped first level with its tutorial, played through pointer frames on the board's camera:
// the tutorial runs step by step to its end, and a level played again does not show it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Tutorial/Content/FirstLevelTutorial.h"
#include "Scripts/Tutorial/Steps/ButtonTutorialSteps.h"
#include "Scripts/Tutorial/Steps/ShowVignetteAndWaitAnyClickTutorialStep.h"
#include "Scripts/Tutorial/Steps/WaitClickByUiObject.h"
#include "Scripts/Tutorial/Steps/WaitForFigureCorrectPositionTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialObject.h"
#include "Scripts/Tutorial/UI/TutorialVignette.h"
#include "engine/ui/Text.h"
#include "tests/game/Tutorial/FirstLevelFixture.h"

namespace landrix::testing {
namespace {

std::vector<std::string> TutorialEvents(const RecordingAnalytics& analytics) {
    std::vector<std::string> events;
    for (const auto& logged : analytics.Events) {
        if (!logged.Name.starts_with("Tutorial")) continue;
        std::string line = logged.Name;
        if (logged.Name == "Tutorial Step Complete") line += " " + logged.Parameters.TextOf("step");
        events.push_back(line);
    }
    return events;
}

const WaitForFigureCorrectPositionTutorialStep& TargetStep(FirstLevelWorld& world) {
    return *world.tutorialContext->Instance()->GetComponentInChildren<WaitForFigureCorrectPositionTutorialStep>();
}

class FirstLevelTutorialTest : public ::testing::Test {
protected:
    StepsCompletedProfile progress;
};

TEST_F(FirstLevelTutorialTest, TeachesDraggingTheSquareOntoTheMarkedCellsAndTheWindmillTakingThem) {
    FirstLevelWorld world(progress);
    world.Start();
    world.loop.Frames(10);

    // The screen shows the first message; the pause button is off.
    ASSERT_TRUE(world.ScreenShowing());
    TutorialScreen& screen = *world.Screen_();
    EXPECT_TRUE(world.Shows(screen._messageRoot));
    EXPECT_EQ(screen._messageText->GetText(), "tutorial.drag_figure");
    EXPECT_FALSE(world.PauseButton().Interactable());

    // The hand points at the square in the tray, and only the square can be picked.
    Figure* square = world.TrayFigure(FigureType::ShapeO);
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(world.Shows(screen._pointerRoot));
    for (Figure* figure : world.board->queue.ActiveQueueFigures()) EXPECT_EQ(figure->IsDraggable(), figure == square);
    const Vec3 slot = square->Position();
    const Vec3 hand = world.board->converter.WorldToUIPosition(slot);
    EXPECT_NEAR((screen._pointerRoot->GetTransform().Position() - hand).magnitude(), 0.0f, 1.0f);

    // While the square is held the hand hides and the drag hint shows; released anywhere but on
    // the marked cells, on free cells too, the square goes back to the tray.
    const Vec3 target = TargetStep(world).TargetPosition();
    EXPECT_EQ(target, world.SquareAt(Vec2Int(2, 0)));
    const Vec3 elsewhere = world.SquareAt(Vec2Int(4, 3));
    world.Press(world.ScreenOf(slot));
    world.MoveTo(world.PointerFor(elsewhere), 12);
    EXPECT_TRUE(world.board->drag.IsDraggingRx().Value());
    EXPECT_FALSE(world.Shows(screen._pointerRoot));
    EXPECT_TRUE(world.Shows(screen._figureDragTutorial));
    world.Release(world.PointerFor(elsewhere));
    world.loop.Frames(30);
    EXPECT_FALSE(world.Shows(screen._figureDragTutorial));
    EXPECT_EQ(world.TrayFigure(FigureType::ShapeO), square);
    EXPECT_EQ(world.Food(), 0);
    EXPECT_TRUE(world.Shows(screen._pointerRoot));

    // Over the marked cells the square stops following and lands there on release, wherever the
    // pointer has gone meanwhile.
    world.Press(world.ScreenOf(slot));
    world.MoveTo(world.PointerFor(target), 12);
    world.MoveTo(world.PointerFor(elsewhere), 6);
    world.Release(world.PointerFor(elsewhere));
    world.loop.Frames(90);
    EXPECT_GT(world.Food(), 0);
    EXPECT_FALSE(world.Shows(screen._figureDragTutorial));
    EXPECT_FALSE(world.Shows(screen._pointerRoot));

    // The windmill took the land: the vignette is around it and the second message waits for a tap.
    EXPECT_TRUE(world.Shows(&screen._vignette->GetGameObject()));
    EXPECT_EQ(screen._messageText->GetText(), "tutorial.building_takes_land");
    EXPECT_TRUE(world.Shows(screen._messageRoot));
    EXPECT_FALSE(world.PauseButton().Interactable());
    world.Press(Vec2(270, 480));
    world.Release(Vec2(270, 480));
    world.loop.Frames(2);

    EXPECT_FALSE(world.Shows(screen._messageRoot));
    EXPECT_FALSE(world.Shows(&screen._vignette->GetGameObject()));
    EXPECT_TRUE(world.PauseButton().Interactable());
    const int last = static_cast<int>(world.tutorialContext->Instance()->GetComponentInChildren<LinearTutorial>()->Steps().size()) - 1;
    EXPECT_EQ(progress.SaveIdAndCompletedSteps().at(FirstLevelTutorial::SaveId), last);
    EXPECT_TRUE(progress.CompletedTutorials.contains(FirstLevelTutorial::SaveId));
    EXPECT_EQ(TutorialEvents(world.analytics),
              (std::vector<std::string>{"Tutorial Start", "Tutorial Step Complete drag_message",
                                        "Tutorial Step Complete square_on_target",
                                        "Tutorial Step Complete windmill_explained", "Tutorial Step Complete finished",
                                        "Tutorial Finish"}));
    EXPECT_FALSE(world.container.Resolve<TutorialsIterator>().IsTutorialPlaying().Value());
}

TEST_F(FirstLevelTutorialTest, APlayAfterTheTutorialEndedNeitherShowsNorHoldsIt) {
    {
        FirstLevelWorld first(progress);
        first.Start();
        first.loop.Frames(10);
        first.container.Resolve<TutorialsIterator>().CompletedThisLinearTutorial();
        first.loop.Frames(2);
        ASSERT_TRUE(progress.CompletedTutorials.contains(FirstLevelTutorial::SaveId));
    }
    FirstLevelWorld again(progress);
    again.Start();
    again.loop.Frames(10);
    EXPECT_FALSE(again.ScreenShowing());
    EXPECT_TRUE(again.PauseButton().Interactable());
    for (Figure* figure : again.board->queue.ActiveQueueFigures()) EXPECT_TRUE(figure->IsDraggable());
    EXPECT_TRUE(TutorialEvents(again.analytics).empty());

    // The square follows the pointer and lands where it is released, as in any level.
    Figure* square = again.TrayFigure(FigureType::ShapeO);
    ASSERT_NE(square, nullptr);
    again.Press(again.ScreenOf(square->Position()));
    again.MoveTo(again.PointerFor(again.SquareAt(Vec2Int(4, 3))), 12);
    again.Release(again.PointerFor(again.SquareAt(Vec2Int(4, 3))));
    again.loop.Frames(90);
    const auto& tray = again.board->queue.ActiveQueueFigures();
    EXPECT_EQ(std::find(tray.begin(), tray.end(), square), tray.end());
}

TEST_F(FirstLevelTutorialTest, EveryObjectIdTheShippedScriptsUseIsCarriedByAnObjectOfTheLevel) {
    FirstLevelWorld world(progress);
    world.Start();
    world.loop.Frames(2);
    GameObject* context = world.tutorialContext->Instance();
    ASSERT_NE(context, nullptr);
    std::set<std::string> used;
    for (auto* step : context->GetComponentsInChildren<ButtonSwitchTutorialStep<true>>(true)) used.insert(step->_buttonId);
    for (auto* step : context->GetComponentsInChildren<ButtonSwitchTutorialStep<false>>(true)) used.insert(step->_buttonId);
    for (auto* step : context->GetComponentsInChildren<WaitClickByUiObject>(true)) used.insert(step->_tutorialObjectId);
    for (auto* step : context->GetComponentsInChildren<ShowVignetteAndWaitAnyClickTutorialStep>(true)) {
        used.insert(step->_tutorialObjectId);
    }
    ASSERT_FALSE(used.empty());
    const auto& objects = world.container.Resolve<TutorialObjectsRegister>();
    for (const auto& id : used) {
        TutorialObject* object = nullptr;
        EXPECT_TRUE(objects.TryGetTutorialObject(id, object)) << "no object of the level carries the id " << id;
    }
}

}  // namespace
}  // namespace landrix::testing
