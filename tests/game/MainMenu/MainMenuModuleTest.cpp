/*
 * Plays one round trip through the menu module: open the map, tap the current marker, start its
 * level, win it, and open the map again. The menu's result carries the level index to start, and
 * the raised passed-level count then moves the current marker on by one. Locked and passed markers
 * are tapped along the way to show that they open nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/MainMenu/UI/ItemSlot.h"
#include "engine/ui/Text.h"
#include "tests/game/MainMenu/MenuModuleWorld.h"

namespace landrix {
namespace {

using testing::MenuModuleWorld;
using testing::SlotTexts;

// What the level's goal and rewards should show: every goal count of 1 and more, every reward
// above 0 with an icon.
std::vector<std::string> ExpectedSlots(const LevelData& level) {
    // Goals come first and rewards after them, and the comparison with the popup's slots depends
    // on that order. Goal counts of 5 and 0 with a Money reward of 20 give "5", "20". Money is the
    // one currency expected to have a slot here.
    std::vector<std::string> texts;
    for (const auto& goal : level.Goal.ResourceToCollect)
        if (goal.Count >= 1) texts.push_back(std::to_string(goal.Count));
    for (const auto& reward : level.Rewards)
        if (reward.Count > 0 && reward.CurrencyType == ConsumableCurrencyType::Money)
            texts.push_back(std::to_string(reward.Count));
    return texts;
}

TEST(MainMenuModule, TappingTheCurrentMarkerOpensItsLevelAndTheWonLevelsNextMarkerIsCurrentAfterwards) {
    MenuModuleWorld world;
    world.OpenMenu();
    EXPECT_EQ(world.Controller().LastActiveLevelIndex(), 0);
    EXPECT_EQ(world.Area(0).GetLevelState(), LevelState::Active);
    EXPECT_EQ(world.Area(1).GetLevelState(), LevelState::Locked);

    // Tapped before any popup has been opened, so a null popup proves that the locked marker did
    // nothing.
    world.TapMarker(1);
    EXPECT_EQ(world.ShownPopup(), nullptr) << "a locked marker opened the popup";

    world.TapMarker(0);
    LevelStartPopup* popup = world.ShownPopup();
    ASSERT_NE(popup, nullptr) << "the current marker did not open the popup";
    EXPECT_EQ(popup->CurrentActiveLevelIndex(), 0);
    // The title counts from 1 while the index counts from 0. The text is the localization key with
    // its argument, so the check does not depend on any translation.
    EXPECT_EQ(popup->_levelTitle->GetText(), "menu.level_title(1)");
    EXPECT_EQ(SlotTexts(*popup), ExpectedSlots(world.content.Levels.Levels[0]));
    EXPECT_FALSE(popup->SpawnedItems().empty());

    world.TapPlay();
    // The result may be read only once the task has completed, so this check must stop the test
    // when it fails.
    ASSERT_TRUE(world.playing.IsCompleted()) << "starting the level did not finish the menu";
    EXPECT_EQ(world.playing.GetResult()->Result().LevelIndexToStart(), 0);
    EXPECT_EQ(world.playing.GetResult()->Result().IsShowTutorialAfterLevelStart(),
              world.content.Levels.Levels[0].IsShowTutorialAfterLevelStart);

    // The level is won: it raises the passed-levels count.
    world.common.LevelsPassedCount.SetValue(1);
    world.OpenMenu(240);
    EXPECT_EQ(world.Controller().LastActiveLevelIndex(), 1);
    EXPECT_EQ(world.Area(0).GetLevelState(), LevelState::Completed);
    EXPECT_EQ(world.Area(1).GetLevelState(), LevelState::Active);
    EXPECT_EQ(world.progress.LastLevelCleared, 0) << "the won level's completion did not play";

    world.TapMarker(0);
    EXPECT_EQ(world.ShownPopup(), nullptr) << "a passed marker opened the popup";
    world.TapMarker(1);
    // Fetched again because the earlier pointer belongs to the first opening of the menu.
    popup = world.ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_levelTitle->GetText(), "menu.level_title(2)");
    EXPECT_EQ(SlotTexts(*popup), ExpectedSlots(world.content.Levels.Levels[1]));
}

}  // namespace
}  // namespace landrix
