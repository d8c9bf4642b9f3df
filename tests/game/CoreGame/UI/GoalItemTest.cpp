/*
 * Drives one goal item through its active, completed and failed states and reads back which state
 * objects are left switched on. One object belongs to two of the lists, so the order in which the
 * item switches its lists shows in the result. Each test changes state and compares the names that
 * Showing() joins.
 */
#include "Scripts/CoreGame/UI/GoalItem.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix::testing {
namespace {

class GoalItemTest : public ::testing::Test {
protected:
    GoalItemTest() {
        scenes.CreateScene("Level");
        item = &GameObject::Create("Item").AddComponent<GoalItem>();
        for (auto* object : {&active, &completed, &failed, &shared}) {
            *object = &GameObject::Create("State", &item->GetTransform());
        }
        item->_activeStateObjects = {active};
        item->_completedStateObjects = {completed, shared};
        item->_failedStateObjects = {failed, shared};
    }

    // Names come in the fixed order active, completed, failed, shared, parted by one space, so
    // expectations must be written in that order.
    std::string Showing() const {
        std::string showing;
        for (const auto& [name, object] : {std::pair{"active", active}, std::pair{"completed", completed},
                                           std::pair{"failed", failed}, std::pair{"shared", shared}}) {
            if (object->ActiveSelf()) showing += std::string(showing.empty() ? "" : " ") + name;
        }
        return showing;
    }

    ManualLoop loop;
    SceneManager scenes{loop.loop};
    GoalItem* item = nullptr;
    GameObject* active = nullptr;
    GameObject* completed = nullptr;
    GameObject* failed = nullptr;
    // Listed in two states' objects.
    GameObject* shared = nullptr;
};

TEST_F(GoalItemTest, InitializingKeepsTheGoalAndOpensInTheActiveState) {
    // Leaving the opening state first makes the last check prove that Initialize itself returns
    // the item to active.
    item->GoToCompletedState();
    item->Initialize(ResourceType::Stone, nullptr, nullptr, Decimal(2), Decimal(5));
    EXPECT_EQ(item->TypedResourceType(), ResourceType::Stone);
    EXPECT_EQ(item->ResourceType(), "Stone");
    EXPECT_EQ(item->PreviousAmount(), Decimal(2));
    EXPECT_EQ(item->TargetAmount(), Decimal(5));
    EXPECT_EQ(Showing(), "active");
}

TEST_F(GoalItemTest, EachStateShowsItsOwnObjectsOnly) {
    item->GoToCompletedState();
    EXPECT_EQ(Showing(), "completed shared");
    // The failed list switches the shared object on, then the completed list switches it off
    // again, which leaves "failed" alone.
    item->GoToFailedState();
    EXPECT_EQ(Showing(), "failed") << "the completed objects are set after the failed ones";
    item->GoToActiveState();
    EXPECT_EQ(Showing(), "active");
}

}  // namespace
}  // namespace landrix::testing
