/*
 * Pins down what the common base of conditions does with progress, completion, description and
 * disposal, and how condition data build their ids. A small counting condition exposes the base's
 * protected updates so that tests can drive it directly. Initialization takes data through the
 * ICondition interface, checks their class, and fills in id and description before the condition's
 * own set-up runs. Completion and progress are two observable values that influence each other
 * only in certain directions, which most of the cases trace.
 */
#include "core/Core/App/Conditions/BaseCondition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Conditions/CompositeConditionData.h"
#include "core/Core/App/Conditions/PermanentCondition.h"
#include "engine/app/Log.h"

namespace landrix::base_condition_test {

// The id is derived from the target alone, so two objects with target 10 both answer count_10 and
// count as the same condition data.
class CountData : public BaseStaticConditionData {
public:
    explicit CountData(int target = 10) : Target(target) {}
    int Target;

protected:
    std::string GenerateSystemId() const override { return "count_" + std::to_string(Target); }
};

// Its description reads the data and what its own set-up computed, to show which one it sees.
class CountCondition : public BaseCondition<CountData> {
public:
    int TargetProgress() const override { return Data().Target; }
    // Passes the value on unchecked; limiting it to the range from zero to the target is left to
    // the base class.
    void Progress(int value) { UpdateProgress(value); }
    void Complete(bool value) { SetCompleted(value); }

protected:
    // The flag changes the text of GetDescription, which reveals whether the base asked for the
    // description before or after this call.
    void Initialize() override { _setUp = true; }
    void DisposeInternal() override {}
    std::string GetDescription() const override {
        return "count to " + std::to_string(Data().Target) + (_setUp ? " (set up)" : "");
    }

private:
    bool _setUp = false;
};

// A kind's own Initialize() hides the one taking data, which callers reach through ICondition.
void Initialize(ICondition& condition, const IConditionData& data) {
    condition.Initialize(data);
}

TEST(BaseCondition, ClampsProgressAndCompletesOnlyAtTheTarget) {
    struct Case {
        int progress;
        int stored;
        bool completed;
    };
    // The cases sit on both sides of each bound: -5 is raised to 0, 9 is one short of completing,
    // and 25 is cut to 10 and still completes.
    for (const Case& c :
         {Case{-5, 0, false}, Case{0, 0, false}, Case{9, 9, false}, Case{10, 10, true}, Case{25, 10, true}}) {
        // Each case starts with a new condition, because completion is not undone by lower
        // progress and would leak into the next case.
        CountCondition condition;
        Initialize(condition, CountData(10));
        condition.Progress(c.progress);
        EXPECT_EQ(condition.CurrentProgress()->Value(), c.stored) << c.progress;
        EXPECT_EQ(condition.IsCompleted()->Value(), c.completed) << c.progress;
    }
}

TEST(BaseCondition, ProgressBelowTheTargetNeverUncompletes) {
    CountCondition condition;
    Initialize(condition, CountData(10));
    condition.Progress(10);
    // Progress may fall again, here from 10 to 3, but completion stays once reached. The two
    // values can therefore disagree.
    condition.Progress(3);
    EXPECT_EQ(condition.CurrentProgress()->Value(), 3);
    EXPECT_TRUE(condition.IsCompleted()->Value());
}

TEST(BaseCondition, SetCompletedFillsTheProgressAndFalseLeavesItAsItIs) {
    CountCondition condition;
    Initialize(condition, CountData(10));
    condition.Complete(true);
    EXPECT_EQ(condition.CurrentProgress()->Value(), 10);
    // Withdrawing completion does not reset the progress, so a condition can stand at its target
    // of 10 without being complete.
    condition.Complete(false);
    EXPECT_FALSE(condition.IsCompleted()->Value());
    EXPECT_EQ(condition.CurrentProgress()->Value(), 10);
}

TEST(BaseCondition, TakesItsDescriptionFromTheDataBeforeItsOwnSetUp) {
    CountCondition condition;
    // Until data have been accepted, the description is this fixed text.
    EXPECT_EQ(condition.Description(), "NONE");
    Initialize(condition, CountData(4));
    // The missing suffix shows that the text was taken and kept before the condition's own
    // Initialize ran. A description may therefore use the data, but nothing that Initialize
    // computes.
    EXPECT_EQ(condition.Description(), "count to 4");
    EXPECT_EQ(condition.SystemId(), "count_4");
    EXPECT_EQ(condition.TargetProgress(), 4);
}

TEST(BaseCondition, DataOfAnotherClassIsLoggedAndLeavesTheConditionUninitialized) {
    LogCapture logs;
    CountCondition condition;
    // The data passed here stand for a completed condition, so the unchanged completion below
    // shows that nothing of them was taken over.
    Initialize(condition, PermanentConditionData(true));
    EXPECT_TRUE(logs.Contains(
        LogType::Error, "Game condition incorrect data type! Expected TData, got PermanentConditionData!"));
    EXPECT_EQ(condition.Description(), "NONE");
    EXPECT_EQ(condition.SystemId(), "");
    EXPECT_FALSE(condition.IsCompleted()->Value());
}

TEST(BaseCondition, DisposingEndsBothStreams) {
    PermanentCondition condition;
    Initialize(condition, PermanentConditionData(false));
    std::vector<std::string> seen;
    // The first callback ignores values; only the end of the stream is recorded, and the
    // comparison below also fixes that completion ends before progress.
    auto a = condition.IsCompleted()->AsObservable().Subscribe([](const bool&) {},
                                                               [&] { seen.push_back("completed"); });
    auto b = condition.CurrentProgress()->AsObservable().Subscribe([](const int&) {},
                                                                   [&] { seen.push_back("progress"); });
    condition.Dispose();
    EXPECT_EQ(seen, (std::vector<std::string>{"completed", "progress"}));
}

TEST(ConditionData, IdsNameTheKindAndTheNonEmptyElementsInOrder) {
    struct Case {
        std::shared_ptr<BaseStaticConditionData> data;
        std::string id;
    };
    // An id joins the kind, the match type and the ids of the elements with underscores. Null
    // elements add nothing, not even a separator, so a null, a count of 3 and another null give
    // composite_Any_count_3, and an empty list ends after the match type.
    const std::vector<Case> cases{
        {std::make_shared<PermanentConditionData>(true), "permanent_condition_is_completed_True"},
        {std::make_shared<PermanentConditionData>(false), "permanent_condition_is_completed_False"},
        {std::make_shared<CompositeConditionData>(MatchType::All,
                                                  std::vector<std::shared_ptr<BaseStaticConditionData>>{
                                                      std::make_shared<PermanentConditionData>(true),
                                                      std::make_shared<PermanentConditionData>(false)}),
         "composite_All_permanent_condition_is_completed_True_permanent_condition_is_completed_False"},
        {std::make_shared<CompositeConditionData>(MatchType::Any,
                                                  std::vector<std::shared_ptr<BaseStaticConditionData>>{
                                                      nullptr, std::make_shared<CountData>(3), nullptr}),
         "composite_Any_count_3"},
        {std::make_shared<CompositeConditionData>(MatchType::Any,
                                                  std::vector<std::shared_ptr<BaseStaticConditionData>>{}),
         "composite_Any"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.data->SystemId(), c.id);
}

}  // namespace landrix::base_condition_test
