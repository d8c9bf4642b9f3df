/*
 * Checks that composite condition data survive a trip through JSON with the kinds of their
 * elements, and what remains when one element cannot be read. The fixture registers the type names
 * that the $type entries refer to, and the tests compare ids, since an id reflects the match type
 * and the elements in order.
 */
#include "core/Core/App/Conditions/ConditionTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/Core/App/Conditions/CompositeConditionData.h"
#include "core/Core/App/Conditions/PermanentConditionData.h"
#include "core/Core/CoreTypes.h"
#include "engine/json/EngineTypes.h"
#include "engine/json/Json.h"

namespace landrix {
namespace {

class ConditionTypesTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so registration can run repeatedly in
    // one process and has to tolerate that.
    ConditionTypesTest() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }
};

TEST_F(ConditionTypesTest, ACompositeReadBackKeepsItsElementsKindsAndSoItsId) {
    // The null in the middle has to keep its slot when read back, although it adds nothing to the
    // id.
    CompositeConditionData written(MatchType::All, {std::make_shared<PermanentConditionData>(true), nullptr,
                                                    std::make_shared<PermanentConditionData>(false)});
    const JsonValue json = Json::Write(written);
    // The match type is written as a number, while the next test shows that its name is accepted
    // on reading.
    EXPECT_EQ(json["_conditionMatchType"], 1);
    EXPECT_EQ(json["_conditionsData"][0]["$type"], "PermanentConditionData");
    // The id is left out because it can be worked out again from the elements that were read.
    EXPECT_FALSE(json.contains("SystemId"));

    CompositeConditionData read;
    ASSERT_TRUE(Json::Populate(read, json));
    ASSERT_EQ(read.ConditionsData().size(), 3u);
    EXPECT_EQ(read.ConditionsData()[1], nullptr);
    EXPECT_EQ(read.SystemId(), written.SystemId());
    EXPECT_EQ(read.SystemId(),
              "composite_All_permanent_condition_is_completed_True_permanent_condition_is_completed_False");
}

TEST_F(ConditionTypesTest, AnElementOfAnUnknownKindIsAnErrorAndLeavesTheListAsItWas) {
    CompositeConditionData data(MatchType::Any, {std::make_shared<PermanentConditionData>(true)});
    const auto report = Json::PopulateFromText(
        data, R"({"_conditionMatchType": "All", "_conditionsData": [{"$type": "LevelGoalOfSomeoneElse"}]})");
    EXPECT_FALSE(report.Ok());
    // The failure is not rolled back as a whole: the match type was already replaced, while the
    // list keeps its old element. The id below mixes both, so a failed report does not mean
    // untouched data.
    EXPECT_EQ(data.ConditionMatchType(), MatchType::All);
    EXPECT_EQ(data.SystemId(), "composite_All_permanent_condition_is_completed_True");
}

}  // namespace
}  // namespace landrix
