/*
 * Opens the whole menu module in a simulated world and checks that the saved progress decides what
 * the island map shows. Two values drive it: the passed-level count picks the current marker, and
 * the last completion played tells whether a won island still has its completion to show. Each
 * test sets both before it opens the menu, runs frames so that delays and effects pass, then reads
 * the areas, the camera and the progress back. The cheat test changes the progress while the menu
 * is open instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/MainMenu/MainMenuCheats.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/gui/RecordingGui.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "tests/game/MainMenu/MenuModuleWorld.h"

namespace landrix {
namespace {

using testing::MenuModuleWorld;

// Both halves are needed: an island caught between its two looks, with both objects active or
// neither, counts as not completed. Only the first object of each list is read, so neither list
// may be empty.
bool ShowsCompletedIsland(const LevelArea& area) {
    return area._completedIslandObjects.front()->ActiveSelf() && !area._blockedIslandObjects.front()->ActiveSelf();
}

// The player's progress (passed levels P, last completion played C) against the shipped map of
// 13 areas: the current marker, what each island shows once the menu has settled, whether the
// won level's completion played, and where the camera ended.
TEST(MainMenuLayout, TheProgressDecidesTheCurrentMarkerTheIslandsAndTheCompletionToPlay) {
    struct Case {
        const char* name;
        int passed;
        int cleared;
        int current;
        // The islands 0.. shown completed once settled (the rest before completion).
        int completedIslands;
        // Equals passed - 1 once a completion has played (3 passed gives 2), even when several
        // wins are pending: from -1 it goes straight to 2 without stopping at 0 and 1. On a
        // finished map it stays as it was.
        int clearedAfter;
    };
    const Case cases[] = {
        {"a fresh player", 0, -1, 0, 0, -1},
        {"level 3 won since the map was shown", 3, 1, 3, 3, 2},
        {"several levels won without the map", 3, -1, 3, 3, 2},
        {"nothing new since the map was shown", 3, 2, 3, 3, 2},
        {"every level passed, the last completion played", 13, 12, 12, 13, 12},
        {"every level passed, the last completion never plays", 13, 11, 12, 12, 11},
        {"more passed than the map has", 20, 12, 12, 13, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for every case, so no progress or played completion carries over to the next
        // row.
        MenuModuleWorld world;
        world.common.LevelsPassedCount.SetValue(c.passed);
        world.progress.LastLevelCleared = c.cleared;
        // The progress must be in place before the menu opens. 240 frames are enough for a pending
        // completion to wait out its delay, play and be recorded.
        world.OpenMenu(240);
        EXPECT_EQ(world.Controller().LastActiveLevelIndex(), c.current);
        for (int i = 0; i < 13; ++i) {
            const LevelArea& area = world.Area(i);
            // The state follows the current marker alone, while the island's look is checked
            // separately. With 13 passed the two part: area 12 stays Active because no later area
            // exists, yet its island shows completed if its completion was played (12) and
            // uncompleted if it was not (11).
            const LevelState state = i < c.current ? LevelState::Completed
                                     : i == c.current ? LevelState::Active
                                                      : LevelState::Locked;
            EXPECT_EQ(area.GetLevelState(), state) << "area " << i;
            EXPECT_EQ(ShowsCompletedIsland(area), i < c.completedIslands) << "island " << i;
            EXPECT_EQ(area._levelNumberRoot->ActiveSelf(), state != LevelState::Locked) << "number " << i;
            EXPECT_EQ(area._activeMarkerRoot->ActiveSelf(), state == LevelState::Active) << "pin " << i;
        }
        EXPECT_EQ(world.progress.LastLevelCleared, c.clearedAfter);
        const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(world.Area(c.current).GetTransform().Position());
        EXPECT_NEAR(onScreen.x, Screen::Width() * 0.5f, 2.0f) << "the camera is not on the current level";
        EXPECT_NEAR(onScreen.y, Screen::Height() * 0.5f, 2.0f) << "the camera is not on the current level";
    }
}

TEST(MainMenuLayout, AWonLevelShowsItsOldIslandUntilItsCompletionPlaysAfterItsDelay) {
    MenuModuleWorld world;
    world.common.LevelsPassedCount.SetValue(3);
    world.progress.LastLevelCleared = 1;
    world.OpenMenu(3);
    // Three passed levels make index 2 the level won last, and its completion is pending because
    // the progress stands at 1.
    const LevelArea& won = world.Area(2);
    EXPECT_EQ(won.GetLevelState(), LevelState::Completed);
    EXPECT_FALSE(ShowsCompletedIsland(won)) << "the completion showed before it played";
    const Vec3 start = Camera::Main()->WorldToScreenPoint(won.GetTransform().Position());
    EXPECT_NEAR(start.y, Screen::Height() * 0.5f, 2.0f) << "the camera does not start on the won level";

    // Its delay (0.4 s) has passed: the effects play and the island is done.
    world.loop.Frames(30);
    EXPECT_TRUE(ShowsCompletedIsland(won));
    // The progress is written after the effects, not when the island changes, so for a while the
    // island is done and the value is still 1.
    EXPECT_EQ(world.progress.LastLevelCleared, 1) << "marked played before its effects ended";
    EXPECT_TRUE(won._completeVfx.front()->IsPlaying());
    // Looks the renderer up on each call, so the same check serves during the effects and after
    // them.
    const auto sparks = [&won] {
        return won._completeVfx.front()->GetGameObject().GetComponentInChildren<MeshRenderer>()->Enabled();
    };
    EXPECT_TRUE(sparks()) << "the completion's sparks do not show while it plays";
    world.loop.Frames(90);
    EXPECT_EQ(world.progress.LastLevelCleared, 2);
    EXPECT_FALSE(sparks()) << "the sparks stay after the completion";
}

TEST(MainMenuLayout, TheCheatMovesTheCurrentLevelAtOnceWithNoCompletionPending) {
    MenuModuleWorld world;
    world.OpenMenu();
    auto& cheats = world.module->Resolve<MainMenuCheats>();
    RecordingGui gui;
    const auto draw = [&](IGui& g) { cheats.Draw(g); };
    // The first pass draws the controls before any input. Each input is then followed by another
    // pass, because the cheat window can only react to it while it is being drawn.
    gui.RunPass(draw);
    gui.EditText("Current level index", "4");
    gui.RunPass(draw);
    gui.Press("Apply");
    gui.RunPass(draw);
    EXPECT_EQ(world.common.LevelsPassedCount.Value(), 4);
    // Index 4 means four passed levels, and the last completion is set to 4 - 1 = 3 along with it.
    // That leaves no completion pending, and the 120 frames below confirm that none starts later.
    EXPECT_EQ(world.progress.LastLevelCleared, 3);
    EXPECT_EQ(world.Controller().LastActiveLevelIndex(), 4);
    world.loop.Frames(120);
    EXPECT_EQ(world.progress.LastLevelCleared, 3);
    EXPECT_TRUE(ShowsCompletedIsland(world.Area(3)));

    // The old marker is tapped first: once marker 4 has opened the popup, a null check could no
    // longer show that marker 0 is silent.
    world.TapMarker(0);
    EXPECT_EQ(world.ShownPopup(), nullptr) << "the old current marker still answers";
    world.TapMarker(4);
    ASSERT_NE(world.ShownPopup(), nullptr);
    EXPECT_EQ(world.ShownPopup()->CurrentActiveLevelIndex(), 4);
}

}  // namespace
}  // namespace landrix
