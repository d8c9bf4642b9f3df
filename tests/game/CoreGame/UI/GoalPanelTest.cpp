/*
 * Feeds a goal panel from a scripted progress source and checks the number each goal item shows,
 * its reached mark and whether it is visible. Goal() builds the entries, Initialize lays them over
 * three items, and Credit() then sends changes as play would. The number is the target less the
 * running total, so it can go below zero. Totals stored before Initialize reach the panel without
 * an event.
 */
#include "Scripts/CoreGame/UI/GoalPanel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/ResourcesViewsConfig.h"
#include "Scripts/CoreGame/GameResources/ICollectedResourceProvider.h"
#include "Scripts/CoreGame/GameResources/LevelGoalData.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/SceneManager.h"
#include "game/CoreIntegration/Widgets/CounterScene.h"
#include "support/ManualLoop.h"
#include "support/ScopedScreen.h"

namespace landrix::testing {
namespace {

class SettableProgress final : public ICollectedResourceProvider {
public:
    Observable<ResourceChangeData> ResourceChanged() const override { return changed.AsObservable(); }
    // A resource with no stored total counts as zero, so a test sets just the totals it cares
    // about.
    Decimal GetResourceProgress(ResourceType type) const override {
        const auto found = totals.find(type);
        return found == totals.end() ? Decimal() : found->second;
    }
    // The amount is the new running total, not an increment: crediting 8 and then 12 means 12
    // collected. It is stored before the event goes out, so a listener that asks for the progress
    // gets the same value.
    void Credit(ResourceType type, Decimal total) {
        totals[type] = total;
        changed.OnNext({type, total, Vec3(1, 0, 2)});
    }

    std::map<ResourceType, Decimal> totals;
    Subject<ResourceChangeData> changed;
};

LevelGoalData Goal(std::vector<std::pair<ResourceType, int>> entries) {
    LevelGoalData goal;
    for (const auto& [type, count] : entries) goal.ResourceToCollect.push_back({type, count});
    return goal;
}

// Three goal items on the counter scene, each with a completed-state object; counters change at
// once (no widget animation).
class GoalPanelTest : public ::testing::Test {
protected:
    GoalPanelTest() {
        ui.Build();
        // Four resources get icons for three items, so the goal with one entry too many is not
        // short of an icon.
        for (const auto type : {ResourceType::Food, ResourceType::Wood, ResourceType::Stone, ResourceType::Water}) {
            views.ItemsData.push_back({type, "Sprites/Resources/" + std::string(ToString(type))});
        }
        panel = &GameObject::Create("GoalPanel", &ui.popupsRoot->GetTransform()).AddComponent<GoalPanel>();
        for (int i = 0; i < 3; ++i) {
            auto& item = ui.MakeCounterOf<GoalItem>(0);
            completed.push_back(&GameObject::Create("Reached", &item.GetTransform()));
            item._completedStateObjects = {completed.back()};
            items.push_back(&item);
            panel->_goalItems.push_back(&item);
        }
        // Construct hands over the progress source, the icons and the animations, and has to come
        // before the Initialize call in each test.
        panel->Construct(progress, views, ui.animations);
    }
    // The destructor body runs before the members are destroyed, so the animations are disposed
    // while the scene and its widgets still exist.
    ~GoalPanelTest() override { ui.animations.Dispose(); }

    std::string Shown(int i) const { return items[static_cast<std::size_t>(i)]->ValueText()->GetText(); }
    bool Reached(int i) const { return completed[static_cast<std::size_t>(i)]->ActiveSelf(); }

    // Members are built in this order: the scene manager needs the loop, and the scene must exist
    // before the constructor body creates objects in it.
    ScopedScreen screen;
    ManualLoop loop{0.1};
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Level");
    CounterScene ui;
    ResourcesViewsConfig views;
    SettableProgress progress;
    GoalPanel* panel = nullptr;
    std::vector<GoalItem*> items;
    std::vector<GameObject*> completed;
};

TEST_F(GoalPanelTest, ShowsWhatIsMissingAndHidesTheItemsBeyondTheGoal) {
    // Written straight to the totals, with no event, so the panel has to ask for it while
    // starting. 3 - 2.5 leaves 0.5, which shows as 1, not 0.
    progress.totals[ResourceType::Wood] = Decimal(2.5);
    panel->Initialize(Goal({{ResourceType::Food, 10}, {ResourceType::Wood, 3}}));
    EXPECT_EQ(Shown(0), "10");
    EXPECT_EQ(Shown(1), "1") << "2.5 of 3: one still missing";
    EXPECT_FALSE(Reached(0));
    EXPECT_FALSE(Reached(1));
    EXPECT_FALSE(items[2]->GetGameObject().ActiveSelf());
}

TEST_F(GoalPanelTest, AnOvershootingCreditShowsTheNegativeRestThenTheItemStaysReached) {
    panel->Initialize(Goal({{ResourceType::Wood, 10}}));
    progress.Credit(ResourceType::Wood, Decimal(8));
    EXPECT_EQ(Shown(0), "2");
    progress.Credit(ResourceType::Wood, Decimal(12));
    EXPECT_EQ(Shown(0), "-2");
    EXPECT_TRUE(Reached(0));
    // A redraw would show 10 - 15 = -5, so the unchanged -2 proves the credit was ignored.
    progress.Credit(ResourceType::Wood, Decimal(15));
    EXPECT_EQ(Shown(0), "-2") << "a reached goal is not redrawn";
    progress.Credit(ResourceType::Stone, Decimal(4));
    EXPECT_EQ(Shown(0), "-2") << "credits of other resources are not its own";
}

TEST_F(GoalPanelTest, AGoalReachedBeforeThePanelStartsOpensReached) {
    // The total is already 6 against a target of 5, so the item opens completed and shows 5 - 6 =
    // -1.
    progress.totals[ResourceType::Food] = Decimal(6);
    panel->Initialize(Goal({{ResourceType::Food, 5}}));
    EXPECT_TRUE(Reached(0));
    EXPECT_EQ(Shown(0), "-1");
}

TEST_F(GoalPanelTest, MoreGoalEntriesThanItemsLeaveThePanelAsItIs) {
    panel->Initialize(Goal({{ResourceType::Food, 1}, {ResourceType::Wood, 1}, {ResourceType::Stone, 1},
                            {ResourceType::Water, 1}}));
    // With the goal applied, wood and stone would show 1 each. All three items keep the 0 they
    // were made with, and the third stays visible.
    progress.Credit(ResourceType::Food, Decimal(1));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Shown(i), "0");
        EXPECT_TRUE(items[static_cast<std::size_t>(i)]->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(items[0]->TypedResourceType(), ResourceType::None) << "the items are not set up";
}

TEST_F(GoalPanelTest, AGoalResourceWithoutAnIconFailsTheStart) {
    // Emptied after Construct, so the throw shows that icons are looked up during Initialize.
    views.ItemsData.clear();
    EXPECT_THROW(panel->Initialize(Goal({{ResourceType::Food, 1}})), std::runtime_error);
}

}  // namespace
}  // namespace landrix::testing
