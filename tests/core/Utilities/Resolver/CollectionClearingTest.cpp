// A collection or dictionary that the JSON mentions replaces what the member held; one the JSON
// does not mention keeps its elements.

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/json/Json.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

// The default steps are not empty, so a test can tell an untouched list from a cleared one.
struct Stage {
    std::vector<int> Steps = {1, 2, 3};
};

// Every collection starts with three elements, so anything left over from before a read would show
// up in the comparisons.
struct Section {
    std::vector<std::string> Names = {"a", "b", "c"};
    std::set<int> Ids = {1, 2, 3};
    std::unordered_set<std::string> Tags = {"x", "y", "z"};
    std::list<int> Queue = {7, 8, 9};
    std::map<std::string, int> Prices = {{"a", 1}, {"b", 2}, {"c", 3}};
    std::unordered_map<int, std::string> Labels = {{1, "one"}, {2, "two"}, {3, "three"}};
    std::vector<Stage> Stages = {Stage(), Stage(), Stage()};
    Stage Current;

    // Returns a copy, so changing the result does not touch the member; new contents have to go
    // through SetKept.
    std::vector<int> Kept() const { return _kept; }
    void SetKept(std::vector<int> kept) { _kept = std::move(kept); }

private:
    std::vector<int> _kept = {4, 5, 6};
};

class CollectionClearing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registers both types once per process. The private list is described twice: as Kept with
        // a setter, and as Shown with only the getter.
        static const bool described = [] {
            Describe<Stage>("UtilClearingStage").Field("Steps", &Stage::Steps);
            Describe<Section>("UtilClearingSection")
                .Field("Names", &Section::Names)
                .Field("Ids", &Section::Ids)
                .Field("Tags", &Section::Tags)
                .Field("Queue", &Section::Queue)
                .Field("Prices", &Section::Prices)
                .Field("Labels", &Section::Labels)
                .Field("Stages", &Section::Stages)
                .Field("Current", &Section::Current)
                .Property("Kept", &Section::Kept, &Section::SetKept, NonPublicSetter())
                .Computed("Shown", &Section::Kept);
            return true;
        }();
        (void)described;
    }
};

TEST_F(CollectionClearing, EveryKindOfCollectionPresentInTheJsonHoldsExactlyItsElements) {
    Section section;
    // Some new entries overlap the defaults on purpose, such as the tag x, the price a and the
    // label 1, so that replacing can be told from merging. The label keys are text here, as JSON
    // requires, and are converted to integers.
    const auto json = JsonValue::parse(R"({
        "Names": ["q", "r"], "Ids": [5, 1], "Tags": ["w", "x"], "Queue": [2, 1],
        "Prices": {"d": 4, "a": 9}, "Labels": {"4": "four", "1": "uno"},
        "Stages": [{"Steps": [10]}, {}], "Current": {"Steps": [20, 21]}, "Kept": [6]})");
    // The second call runs only when the first has failed, to supply the error text for the
    // message.
    ASSERT_TRUE(Json::Populate(section, json)) << Json::Populate(section, json).ToString();

    EXPECT_EQ(section.Names, (std::vector<std::string>{"q", "r"}));
    EXPECT_EQ(section.Ids, (std::set<int>{1, 5}));
    EXPECT_EQ(section.Tags, (std::unordered_set<std::string>{"w", "x"}));
    // The list keeps the order of the JSON, unlike the set above, which sorts 5 and 1.
    EXPECT_EQ(section.Queue, (std::list<int>{2, 1}));
    // The key a takes its new value 9, while b and c disappear.
    EXPECT_EQ(section.Prices, (std::map<std::string, int>{{"a", 9}, {"d", 4}}));
    EXPECT_EQ(section.Labels, (std::unordered_map<int, std::string>{{1, "uno"}, {4, "four"}}));
    ASSERT_EQ(section.Stages.size(), 2u);
    EXPECT_EQ(section.Stages[0].Steps, (std::vector<int>{10}));
    // An element written as an empty object still has the default steps, because its JSON does not
    // mention them.
    EXPECT_EQ(section.Stages[1].Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(section.Current.Steps, (std::vector<int>{20, 21}));
    EXPECT_EQ(section.Kept(), (std::vector<int>{6}));
}

TEST_F(CollectionClearing, ReadingTheSameJsonTwiceAppendsNothing) {
    Section section;
    const auto json = JsonValue::parse(R"({"Names": ["q"], "Queue": [1], "Prices": {"d": 4}})");
    ASSERT_TRUE(Json::Populate(section, json));
    // Reads into the same object again; appending would leave q and 1 in their lists twice.
    ASSERT_TRUE(Json::Populate(section, json));
    EXPECT_EQ(section.Names, (std::vector<std::string>{"q"}));
    EXPECT_EQ(section.Queue, (std::list<int>{1}));
    EXPECT_EQ(section.Prices, (std::map<std::string, int>{{"d", 4}}));
}

TEST_F(CollectionClearing, CollectionsTheJsonDoesNotMentionKeepTheirElements) {
    Section section;
    // An empty array counts as a mention and clears the names. An empty object mentions none of
    // its members, so the steps inside Current survive.
    ASSERT_TRUE(Json::Populate(section, JsonValue::parse(R"({"Names": [], "Current": {}})")));
    EXPECT_TRUE(section.Names.empty());
    EXPECT_EQ(section.Ids, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(section.Queue, (std::list<int>{7, 8, 9}));
    EXPECT_EQ(section.Prices.size(), 3u);
    EXPECT_EQ(section.Stages.size(), 3u);
    EXPECT_EQ(section.Current.Steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(section.Kept(), (std::vector<int>{4, 5, 6}));
}

TEST_F(CollectionClearing, AGetOnlyCollectionIsNeitherReadNorEmptied) {
    Section section;
    // Populating still succeeds although Shown cannot be written, and the list behind its getter
    // keeps its elements.
    ASSERT_TRUE(Json::Populate(section, JsonValue::parse(R"({"Shown": []})")));
    EXPECT_EQ(section.Kept(), (std::vector<int>{4, 5, 6}));
}

}  // namespace
}  // namespace landrix
