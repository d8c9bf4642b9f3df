/*
 * Drives the level start popup through the whole menu: taps on map markers open it, its close
 * button or the back key dismisses it, and the menu can end underneath it. Content is edited
 * before the menu opens, so the slots the popup spawns reflect the test's own goals and rewards.
 * World.playing stands for the running menu; it must stay incomplete while popups come and go and
 * complete once the menu's token is finished.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/MainMenu/UI/ItemSlot.h"
#include "engine/app/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/game/MainMenu/MenuModuleWorld.h"

namespace landrix {
namespace {

using testing::MenuModuleWorld;
using testing::SlotTexts;

// Collects the slots by address, so two showings can be compared for using the same objects
// whatever their order.
std::set<const ItemSlot*> Slots(const LevelStartPopup& popup) {
    std::set<const ItemSlot*> slots;
    for (const Ref<ItemSlot>& slot : popup.SpawnedItems()) slots.insert(slot.Get());
    return slots;
}

// The first level asks for nothing of one resource, for one without an icon and for 3 wood, and
// pays 0 coins, 5 coins and 7 crystals, which have no icon here.
class LevelStartPopupTest : public ::testing::Test {
protected:
    LevelStartPopupTest() {
        LevelData& level = world.content.Levels.Levels[0];
        level.Goal.ResourceToCollect = {{ResourceType::Food, 0}, {ResourceType::None, 2}, {ResourceType::Wood, 3}};
        level.Rewards = {{ConsumableCurrencyType::Money, 0},
                         {ConsumableCurrencyType::Money, 5},
                         {ConsumableCurrencyType::Crystals, 7}};
        // Drops the crystals' icon entry, which leaves a reward with an amount but nothing to
        // draw.
        std::erase_if(world.currencies._itemViewsData, [](const CurrencyItemViewConfigData& data) {
            return data.CurrencyType == ConsumableCurrencyType::Crystals;
        });
        // Comes last, so the menu opens with the edited level and icons.
        world.OpenMenu();
    }

    // Taps the marker of level index 0, the one edited in the constructor, and gives back the
    // popup then on screen.
    LevelStartPopup& Open() {
        world.TapMarker(0);
        LevelStartPopup* popup = world.ShownPopup();
        EXPECT_NE(popup, nullptr) << "the popup did not open";
        return *popup;
    }

    MenuModuleWorld world;
};

TEST_F(LevelStartPopupTest, OnlyGoalsAndRewardsWithAnAmountAndAnIconGetASlot) {
    const LevelStartPopup& popup = Open();
    // Of six entries two pass both conditions, the 3 wood and the 5 coins. Goals are spawned
    // before rewards, which the indices below depend on.
    EXPECT_EQ(SlotTexts(popup), (std::vector<std::string>{"3", "5"}));
    EXPECT_EQ(popup.SpawnedItems()[0]->GetTransform().Parent(), popup._goalsItemsContainer);
    EXPECT_EQ(popup.SpawnedItems()[1]->GetTransform().Parent(), popup._rewardItemsContainer);
    // The title counts levels from one, so index 0 reads as level 1.
    EXPECT_EQ(popup._levelTitle->GetText(), "menu.level_title(1)");
    EXPECT_EQ(popup._playButtonText->GetText(), "menu.play");
}

TEST_F(LevelStartPopupTest, ClosingItByItsButtonOrTheBackKeyKeepsTheMenuAndReusesItsSlots) {
    LevelStartPopup& popup = Open();
    const std::set<const ItemSlot*> first = Slots(popup);
    PointerEventData click;
    Button* close = nullptr;
    // The popup has no field for its close button here, so the test takes the button that is not
    // the play button.
    for (Button* button : popup.GetGameObject().GetComponentsInChildren<Button>())
        if (button != popup._playButton) close = button;
    ASSERT_NE(close, nullptr);
    close->OnPointerClick(click);
    // Sixty frames give the popup time to finish closing before the checks.
    world.loop.Frames(60);
    EXPECT_EQ(world.ShownPopup(), nullptr);
    EXPECT_FALSE(world.playing.IsCompleted()) << "closing the popup started the level";

    LevelStartPopup& again = Open();
    const std::set<const ItemSlot*> second = Slots(again);
    // Equal sets mean the slots went back for reuse when the popup closed.
    EXPECT_EQ(second, first) << "the second showing made new slots";

    world.touches.Tap(KeyCode::Escape);
    world.loop.Frames(60);
    EXPECT_EQ(world.ShownPopup(), nullptr) << "the back key did not close the popup";
    EXPECT_FALSE(world.playing.IsCompleted());
    EXPECT_EQ(world.Controller().LastActiveLevelIndex(), 0);
    // Opening once more shows that the back key closed only the popup and left the menu working.
    ASSERT_NE(&Open(), nullptr);
}

TEST_F(LevelStartPopupTest, ATapOnTheMarkerWhileItsPopupIsOpenIsIgnoredQuietly) {
    LogCapture log;
    PointerEventData tap;
    // Two taps with no frame between them reach the marker before the popup has had time to
    // appear; the third comes while it is fully open.
    world.Area(0).OnPointerClick(tap);
    world.Area(0).OnPointerClick(tap);
    world.loop.Frames(30);
    ASSERT_NE(world.ShownPopup(), nullptr);
    world.Area(0).OnPointerClick(tap);
    world.loop.Frames(30);
    EXPECT_NE(world.ShownPopup(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0u) << log.Entries().front().Message;
}

TEST_F(LevelStartPopupTest, TheMenuEndingWhileItIsOpenEndsItsFlowQuietly) {
    Open();
    // Capture starts after the popup is open, so only messages from the menu's ending are counted.
    LogCapture log;
    // Finishes the menu directly while the popup's flow is still waiting for a choice; that flow
    // has to end without logging an error or exception.
    world.module->Resolve<MainMenuToken>().Finish(CoreModuleArguments(0, false));
    world.loop.Frames(30);
    ASSERT_TRUE(world.playing.IsCompleted());
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Exception), 0u);
}

}  // namespace
}  // namespace landrix
