// The island map's tutorial in the menu module: it points at the current level's marker, holds the
// map still, moves the hand to the level-start popup's play button, ends on the tap that starts the
// level, and is not shown again.

#include <gtest/gtest.h>

#include "Scripts/MainMenu/Gestures/DragGestureDetector.h"
#include "Scripts/Tutorial/Content/MapTutorial.h"
#include "Scripts/Tutorial/Core/TutorialsIterator.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "tests/game/MainMenu/MenuModuleWorld.h"

namespace landrix::testing {
namespace {

bool Shows(GameObject* part) { return part && part->ActiveInHierarchy(); }

TEST(MapTutorialTest, PointsAtTheCurrentMarkerThenAtPlayAndEndsOnTheTapThatStartsTheLevel) {
    MenuModuleWorld world;
    world.tutorials.SaveIdAndCompletedStepsLocale.clear();
    world.tutorials.TutorialsStartTime.clear();
    world.tutorials.CompletedTutorials.clear();
    world.common.LevelsPassedCount.SetValue(1);
    world.OpenMenu();
    auto& loader = world.module->Resolve<IPanelLoaderT<TutorialScreen>>();
    ASSERT_NE(loader.Panel(), nullptr);
    TutorialScreen& screen = *loader.Panel();
    ASSERT_TRUE(Shows(screen._pointerRoot));
    // The hand is on the second marker, the level to play next, and only presses on it pass.
    const Vec2 marker = world.ScreenPointOf(world.Area(1));
    EXPECT_FALSE(screen.IsRaycastLocationValid(marker, nullptr));
    EXPECT_TRUE(screen.IsRaycastLocationValid(world.ScreenPointOf(world.Area(0)), nullptr));

    world.TapMarker(1);
    ASSERT_NE(world.ShownPopup(), nullptr);
    world.loop.Frames(5);
    // The hand has moved to the play button.
    const Vec2 play = MenuModuleWorld::ScreenPointOf(*world.ShownPopup()->_playButton->GetGameObject().GetComponent<RectTransform>());
    EXPECT_TRUE(Shows(screen._pointerRoot));
    EXPECT_FALSE(screen.IsRaycastLocationValid(play, nullptr));
    EXPECT_TRUE(screen.IsRaycastLocationValid(world.ScreenPointOf(world.Area(1)), nullptr))
        << "presses are limited to the play button now";
    world.TapPlay();
    EXPECT_TRUE(world.tutorials.CompletedTutorials.contains(MapTutorial::SaveId));
    EXPECT_EQ(world.tutorials.SaveIdAndCompletedSteps().at(MapTutorial::SaveId), 6);
    world.loop.Frames(60);
    EXPECT_TRUE(world.playing.IsCompleted());
}

TEST(MapTutorialTest, APlayedMapTutorialShowsNothing) {
    MenuModuleWorld world;
    world.OpenMenu();
    auto& loader = world.module->Resolve<IPanelLoaderT<TutorialScreen>>();
    EXPECT_NE(loader.State().Value(), PanelLoaderState::Showing);
    EXPECT_FALSE(world.module->Resolve<TutorialsIterator>().IsTutorialPlaying().Value());
    world.TapMarker(world.Controller().LastActiveLevelIndex());
    EXPECT_NE(world.ShownPopup(), nullptr);
}

}  // namespace
}  // namespace landrix::testing
