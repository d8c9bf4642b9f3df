/*
 * Drives a level goal by crediting lands to a real resource collector and watching the condition's
 * completion value. Credit goes into the collector, the collector publishes the new total, and the
 * condition compares it with the target of that resource. The condition has to be given its
 * collector by Construct before Initialize reads the goal. The last test takes the same path
 * through a container and the conditions controller.
 */
#include "Scripts/CoreGame/GameResources/LevelGoalCondition.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Scripts/CoreIntegration/Conditions/GameConditionFactory.h"
#include "core/Core/App/Conditions/ConditionExtensions.h"
#include "core/Core/App/Conditions/GameConditionsController.h"
#include "engine/di/Container.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"

namespace landrix {
namespace {

LevelGoalData Goal(std::vector<GoalResourceInfo> resources, int levelIndex = 0) {
    LevelGoalData data;
    data.LevelIndex = levelIndex;
    data.ResourceToCollect = std::move(resources);
    return data;
}

class LevelGoalConditionTest : public ::testing::Test {
protected:
    // The collector is built from the arguments and the analytics, so both must be declared before
    // it.
    CoreModuleArguments arguments{0, false};
    testing::RecordingAnalytics analytics;
    ResourceCollector collector{arguments, analytics};
    LevelGoalCondition condition;

    // Kept apart from SetUp so that a test can credit resources before the goal starts.
    void Start(const LevelGoalData& data) {
        condition.Construct(collector);
        condition.Initialize(data);
    }
    bool Completed() const { return condition.IsCompleted()->Value(); }
    void Credit(ReliefType land, float rate) { collector.ResourceCollected({land, rate}, Vec3()); }
};

TEST_F(LevelGoalConditionTest, CompletesWhenTheLastOpenGoalIsReachedWhateverTheOrder) {
    Start(Goal({{ResourceType::Wood, 10}, {ResourceType::Stone, 5}}));
    // Mountains credit stone, which reaches 5 of 5 while wood is still open. Forest then brings
    // wood to 8 and to 12, past its 10.
    Credit(ReliefType::Mountains, 5.0f);
    EXPECT_FALSE(Completed());
    Credit(ReliefType::Forest, 8.0f);
    EXPECT_FALSE(Completed());
    Credit(ReliefType::Forest, 4.0f);
    EXPECT_TRUE(Completed()) << "wood went past its target";
    // Progress ends level with the target although wood overshot by 2, so the surplus is not part
    // of it.
    EXPECT_EQ(condition.CurrentProgress()->Value(), condition.TargetProgress());
}

TEST_F(LevelGoalConditionTest, ComparesExactDecimalTotalsSoFractionsCount) {
    Start(Goal({{ResourceType::Water, 3}}));
    // Five credits of 0.5 make 2.5. A total rounded to whole units could already pass for 3 here.
    for (int i = 0; i < 5; ++i) Credit(ReliefType::River, 0.5f);
    EXPECT_FALSE(Completed()) << "2.5 of 3";
    Credit(ReliefType::River, 0.5f);
    EXPECT_TRUE(Completed()) << "exactly 3";
}

TEST_F(LevelGoalConditionTest, AReachedGoalIsNotCountedAgainByLaterChanges) {
    Start(Goal({{ResourceType::Food, 1}, {ResourceType::Wood, 1}}));
    // The first credit reaches the food goal. If the next two counted it again, two goals would
    // seem reached while wood has none.
    Credit(ReliefType::Plain, 1.0f);
    Credit(ReliefType::Plain, 1.0f);
    Credit(ReliefType::Plain, 1.0f);
    EXPECT_FALSE(Completed()) << "food alone, however much";
    Credit(ReliefType::Mountains, 9.0f);
    EXPECT_FALSE(Completed()) << "stone is not asked for";
    Credit(ReliefType::Forest, 1.0f);
    EXPECT_TRUE(Completed());
}

TEST_F(LevelGoalConditionTest, EveryGoalResourceStartsInTheProgressAndProgressMadeBeforeCountsOnItsNextChange) {
    // Credited before the goal exists: the collector keeps the 4 wood, and the start must not
    // reset it.
    Credit(ReliefType::Forest, 4.0f);
    Start(Goal({{ResourceType::Wood, 5}, {ResourceType::Food, 2}}));
    // Food was never credited, so its zero entry comes from the start of the goal; at() would
    // throw without it.
    EXPECT_EQ(collector.ResourcesProgress().at(ResourceType::Food), Decimal());
    EXPECT_EQ(collector.GetResourceProgress(ResourceType::Wood), Decimal(4));
    // Brings wood to 4 + 1 = 5. The earlier 4 are counted because the collector publishes totals
    // and not single amounts.
    Credit(ReliefType::Forest, 1.0f);
    Credit(ReliefType::Plain, 2.0f);
    EXPECT_TRUE(Completed());
}

TEST_F(LevelGoalConditionTest, AGoalThatAsksForNothingNeverCompletes) {
    // With no goals there is no last goal to reach, so completion is never triggered, not even by
    // an unrelated credit.
    Start(Goal({}));
    Credit(ReliefType::Plain, 100.0f);
    EXPECT_FALSE(Completed());
}

TEST_F(LevelGoalConditionTest, AGoalNamingAResourceTwiceStopsTheStart) {
    // Called step by step instead of through Start, so that only Initialize stands inside the
    // expected throw.
    condition.Construct(collector);
    EXPECT_THROW(condition.Initialize(Goal({{ResourceType::Stone, 1}, {ResourceType::Stone, 2}})),
                 std::invalid_argument);
}

TEST_F(LevelGoalConditionTest, AfterDisposalResourceChangesAreNoLongerHeard) {
    Start(Goal({{ResourceType::Stone, 1}}));
    // Fetched before the disposal, so the value can still be read without asking the disposed
    // condition for it.
    auto completion = condition.IsCompleted();
    condition.Dispose();
    Credit(ReliefType::Mountains, 1.0f);
    EXPECT_FALSE(completion->Value());
}

TEST_F(LevelGoalConditionTest, TheGoalIsNamedByItsLevelIndexAndDescribesItself) {
    Start(Goal({{ResourceType::Stone, 1}}, 7));
    EXPECT_EQ(condition.SystemId(), "level_goal_resources_7");
    EXPECT_EQ(condition.Description(), "LevelGoalCondition");
}

TEST_F(LevelGoalConditionTest, AGoalObservedThroughTheLevelsContainerHearsTheLevelsCollector) {
    testing::ManualLoop loop;
    Container container;
    // Binds the fixture's own collector, so the condition made by the factory hears what Credit
    // sends.
    container.Bind<ResourceCollector>().FromInstance(collector);
    container.Bind<GameConditionFactory>().To<BaseConditionsFactory>().AsSingle();
    ConditionExtensions::BindGameConditionsController(container);
    auto& conditions = container.Resolve<GameConditionsController>();

    const auto isLevelPassed = conditions.ObserveCondition(Goal({{ResourceType::Food, 2}}));
    EXPECT_FALSE(isLevelPassed->Value());
    Credit(ReliefType::Plain, 2.0f);
    EXPECT_TRUE(isLevelPassed->Value());
    // Two seconds at 60 frames a second leave the controller time to let go of the completed goal;
    // the value held here must outlast that.
    loop.Frames(120);
    EXPECT_TRUE(isLevelPassed->Value()) << "still readable after the goal is retired";
}

}  // namespace
}  // namespace landrix
