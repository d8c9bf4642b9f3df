/*
 * Builds the game's analytics events and compares what they expose: names, uniqueness and
 * parameters as JSON text. A table covers the four event types, with the level end event appearing
 * twice. Two further tests look closer at the level end event, at its copy of the progress and at
 * how it turns a goal list into an object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/CoreIntegration/Analytics/LevelEndEvent.h"
#include "Scripts/CoreIntegration/Analytics/LevelStartEvent.h"
#include "Scripts/CoreIntegration/Analytics/LineCompletedEvent.h"
#include "Scripts/CoreIntegration/Analytics/ResourceCollectEvent.h"

namespace landrix {
namespace {

// An event as the drivers see it: its wire name, uniqueness and parameters in order.
struct EventCase {
    const char* name;
    // A factory lets one table hold different event classes; the lambdas that capture by reference
    // use goal and progress, which outlive the loop.
    std::function<std::unique_ptr<AnalyticsEvent>()> make;
    const char* wireName;
    const char* parameters;
};

TEST(GameEvents, EachEventHasItsWireNameAndItsParametersInOrder) {
    // The goal is a list and comes out in list order, Wood then Food. The progress is a map, so it
    // comes out in key order: Food is written first here, yet Wood leads in the expected text.
    const std::vector<GoalResourceInfo> goal{{ResourceType::Wood, 10}, {ResourceType::Food, 3}};
    const std::map<ResourceType, Decimal> progress{{ResourceType::Food, Decimal::Parse("2.5")},
                                                   {ResourceType::Wood, Decimal(4)}};
    const EventCase cases[] = {
        {"the first level starts as level 1", [] { return std::make_unique<LevelStartEvent>(1); }, "Level Start",
         R"({"level":1})"},
        {"a won level",
         [&] { return std::make_unique<LevelEndEvent>(3, "Win", "Win level", goal, progress, 17); }, "Level End",
         R"({"level":3,"result":"Win","reason":"Win level","goal":{"Wood":10,"Food":3},)"
         R"("progress":{"Wood":4,"Food":2.5},"steps":17})"},
        {"a restart",
         [&] { return std::make_unique<LevelEndEvent>(2, "Restart", "Exit from level", goal, progress, 0); },
         "Level End",
         R"({"level":2,"result":"Restart","reason":"Exit from level","goal":{"Wood":10,"Food":3},)"
         R"("progress":{"Wood":4,"Food":2.5},"steps":0})"},
        {"a line", [] { return std::make_unique<LineCompletedEvent>(4); }, "Line Complete", R"({"level":4})"},
        {"a collection", [] { return std::make_unique<ResourceCollectEvent>(4, "Wood", Decimal::Parse("0.75")); },
         "Resource Collect", R"({"level":4,"resource":"Wood","amount":0.75})"},
    };
    for (const auto& run : cases) {
        const auto event = run.make();
        EXPECT_EQ(event->Names().Name, run.wireName) << run.name;
        EXPECT_EQ(event->Names().OverrideName, run.wireName) << run.name << ": no name of its own for any service";
        EXPECT_FALSE(event->IsUnique()) << run.name;
        // Comparing text rather than values also pins the order of the parameters and the number
        // format, such as 2.5 and 0.75 without quotes.
        EXPECT_EQ(event->GetParams().ToJsonText(), run.parameters) << run.name;
    }
}

TEST(GameEvents, TheProgressIsTheLevelsAsItEndedNotAsItGoesOn) {
    std::map<ResourceType, Decimal> progress{{ResourceType::Stone, Decimal(1)}};
    const LevelEndEvent ended(1, "Lose", "No figures left", {{ResourceType::Stone, 5}}, progress, 9);
    // The event must hold its own copy: the caller's map now has Stone 5 and Water 2, while the
    // event still reports Stone 1.
    progress[ResourceType::Stone] = Decimal(5);
    progress[ResourceType::Water] = Decimal(2);
    EXPECT_EQ(ended.GetParams().Find("progress")->ToJsonText(), R"({"Stone":1})");
}

TEST(GameEvents, AGoalNamingAResourceTwiceKeepsItsFirstPlaceAndItsLastCount) {
    // Stone 5, Wood 1, Stone 7 gives Stone 7 before Wood 1: the repeat overwrites the count
    // without moving the key.
    const LevelEndEvent ended(1, "Lose", "cheats", {{ResourceType::Stone, 5}, {ResourceType::Wood, 1}, {ResourceType::Stone, 7}},
                              {}, 0);
    EXPECT_EQ(ended.GetParams().Find("goal")->ToJsonText(), R"({"Stone":7,"Wood":1})");
}

}  // namespace
}  // namespace landrix
