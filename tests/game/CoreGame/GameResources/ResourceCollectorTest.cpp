/*
 * Credits recipes to a resource collector and checks the three things a credit leaves behind: a
 * running decimal total, a published change and an analytics event. The fixture listens from the
 * start and gathers the changes in order, so tests can compare them with the credits made. Lands
 * map to a resource each, while buildings and the empty relief credit nothing.
 */
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/RecordingAnalytics.h"

namespace landrix {
namespace {

class ResourceCollectorTest : public ::testing::Test {
protected:
    // The level index 4 is what the analytics events report as level 5.
    CoreModuleArguments arguments{4, false};
    testing::RecordingAnalytics analytics;
    ResourceCollector collector{arguments, analytics};
    std::vector<ResourceChangeData> changes;
    // Declared last, so it is destroyed first: the callback writes to changes, and the
    // subscription must not outlive that list.
    Subscription listening = collector.ResourceChanged().Subscribe([this](const ResourceChangeData& change) {
        changes.push_back(change);
    });
};

TEST_F(ResourceCollectorTest, EachCreditAddsTheRateExactlyReportsItAndPublishesTheNewTotal) {
    const Recipe river{ReliefType::River, 0.5f};
    collector.ResourceCollected(river, Vec3(1, 0, 2));
    // The second credit publishes the total, 0.5 + 0.5 = 1, along with its own source position and
    // not the first one's.
    collector.ResourceCollected(river, Vec3(3, 0, 4));

    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].ResourceType, ResourceType::Water);
    EXPECT_EQ(changes[0].NewValue, Decimal::Parse("0.5"));
    EXPECT_EQ(changes[0].SourceWorldPosition, Vec3(1, 0, 2));
    EXPECT_EQ(changes[1].NewValue, Decimal(1));
    EXPECT_EQ(changes[1].SourceWorldPosition, Vec3(3, 0, 4));
    const testing::RecordingAnalytics::Logged credit{
        "Resource Collect", {{"level", 5}, {"resource", std::string("Water")}, {"amount", Decimal::Parse("0.5")}}};
    // Both events are equal because they carry the amount of the credit, 0.5 each, and not the
    // growing total.
    EXPECT_EQ(analytics.Events, (std::vector<testing::RecordingAnalytics::Logged>{credit, credit}));
}

TEST_F(ResourceCollectorTest, ARateKeepsSevenDigitsSoTenthsAddUpToWholeUnits) {
    // The float 0.1f is slightly more than a tenth. Cut to seven digits it becomes exactly 0.1, so
    // ten credits make exactly 1 and can meet a whole target.
    for (int i = 0; i < 10; ++i) collector.ResourceCollected({ReliefType::Forest, 0.1f}, Vec3());
    EXPECT_EQ(collector.GetResourceProgress(ResourceType::Wood), Decimal(1));
    EXPECT_GE(collector.GetResourceProgress(ResourceType::Wood), Decimal(1));
}

TEST_F(ResourceCollectorTest, EachLandKindCreditsItsOwnResourceAndOtherSourcesCreditNothing) {
    collector.ResourceCollected({ReliefType::Plain, 1.0f}, Vec3());
    collector.ResourceCollected({ReliefType::Forest, 2.0f}, Vec3());
    collector.ResourceCollected({ReliefType::Mountains, 3.0f}, Vec3());
    // This credit and the next one have a rate above zero, so it is their relief alone that keeps
    // them out of the totals, the changes and the events.
    collector.ResourceCollected({ReliefType::BuildingSawmill, 4.0f}, Vec3());
    collector.ResourceCollected({ReliefType::None, 5.0f}, Vec3());
    EXPECT_EQ(collector.ResourcesProgress(),
              (std::map<ResourceType, Decimal>{
                  {ResourceType::Food, Decimal(1)}, {ResourceType::Wood, Decimal(2)}, {ResourceType::Stone, Decimal(3)}}));
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(analytics.Events.size(), 3u);
}

TEST_F(ResourceCollectorTest, AnInitializedResourceReadsZeroAndKeepsItsProgress) {
    collector.ResourceCollected({ReliefType::Mountains, 2.5f}, Vec3());
    // Stone already has 2.5, which has to survive; water has no entry yet and gets one at zero.
    collector.InitializeResource(ResourceType::Stone);
    collector.InitializeResource(ResourceType::Water);
    EXPECT_EQ(collector.GetResourceProgress(ResourceType::Stone), Decimal::Parse("2.5"));
    EXPECT_EQ(collector.ResourcesProgress().at(ResourceType::Water), Decimal());
    // Reading a resource without an entry gives zero and, as the count below shows, does not
    // create the entry.
    EXPECT_EQ(collector.GetResourceProgress(ResourceType::Food), Decimal()) << "never credited";
    EXPECT_EQ(collector.ResourcesProgress().count(ResourceType::Food), 0u);
}

TEST_F(ResourceCollectorTest, DisposingEndsTheStreamAndForgetsTheProgress) {
    bool completed = false;
    // A second listener, because the fixture's own has no callback for the end of the stream.
    auto watching = collector.ResourceChanged().Subscribe([](const ResourceChangeData&) {}, [&] { completed = true; });
    collector.ResourceCollected({ReliefType::Plain, 1.0f}, Vec3());
    collector.Dispose();
    EXPECT_TRUE(completed);
    EXPECT_TRUE(collector.ResourcesProgress().empty());
    // Drops the change recorded before the disposal, so that whatever appears afterwards could
    // only come from the late credit.
    changes.clear();
    collector.ResourceCollected({ReliefType::Plain, 1.0f}, Vec3());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace landrix
