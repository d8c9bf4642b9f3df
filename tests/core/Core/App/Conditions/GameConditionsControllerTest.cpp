/*
 * Tests the controller that turns condition data into live conditions, shares one condition among
 * equal ids, and retires it one second after completion. A factory maps each data class to a
 * condition class, and composites get their inner conditions from the same controller, so a test
 * can drive an inner condition and watch the composite react. Hand-driven conditions count their
 * set-ups and disposals, which makes sharing and retirement visible. Time is advanced by a manual
 * loop in steps of 0.1 s.
 */
#include "core/Core/App/Conditions/GameConditionsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Conditions/CompositeCondition.h"
#include "core/Core/App/Conditions/ConditionExtensions.h"
#include "core/Core/App/Conditions/PermanentCondition.h"
#include "engine/app/Log.h"
#include "engine/di/Container.h"
#include "support/ManualLoop.h"

// Named (not anonymous) namespace: the messages under test name these classes.
namespace landrix::conditions_test {

// Data of a condition that tests drive by hand; counts what happens to the conditions made from it.
struct Counters {
    // Counts set-ups, so a lookup that reuses an existing condition leaves it unchanged.
    int created = 0;
    int disposed = 0;
};

// The id is whatever the test passes in, so separate objects can be given equal ids at will. The
// counters are shared between all data made by one fixture and add up over their ids.
class ManualConditionData : public BaseStaticConditionData {
public:
    ManualConditionData(std::string id, std::shared_ptr<Counters> counters, int target = 1)
        : Id(std::move(id)), Counts(std::move(counters)), Target(target) {}
    std::string Id;
    std::shared_ptr<Counters> Counts;
    int Target;

protected:
    std::string GenerateSystemId() const override { return Id; }
};

// Completes only when a test moves it, through progress or directly. The base's hooks for set-up
// and disposal do the counting.
class ManualCondition : public BaseCondition<ManualConditionData> {
public:
    int TargetProgress() const override { return Data().Target; }
    void Progress(int value) { UpdateProgress(value); }
    void Complete(bool value) { SetCompleted(value); }

protected:
    void Initialize() override { ++Data().Counts->created; }
    void DisposeInternal() override { ++Data().Counts->disposed; }
    std::string GetDescription() const override { return "Manual " + Data().Id; }
};

// Has no entry in the factory's map below, so no condition can be made from it.
class UnmappedData : public BaseStaticConditionData {
protected:
    std::string GenerateSystemId() const override { return "unmapped"; }
};

// Accepted by no factory: lookups use the exact class, not its bases.
class DerivedPermanentData : public PermanentConditionData {
public:
    using PermanentConditionData::PermanentConditionData;
};

// The map is built once, on first use, and shared by all factories of this class. Data whose exact
// class has no entry are refused.
class TestConditionsFactory : public BaseConditionsFactory {
protected:
    const InstanceMap& DataToInstanceMap() const override {
        static const InstanceMap map{Map<CompositeConditionData, CompositeCondition>(),
                                     Map<PermanentConditionData, PermanentCondition>(),
                                     Map<ManualConditionData, ManualCondition>()};
        return map;
    }
};

std::shared_ptr<BaseStaticConditionData> Permanent(bool completed) {
    return std::make_shared<PermanentConditionData>(completed);
}

class GameConditionsControllerTest : public ::testing::Test {
protected:
    // The factory is bound before the controller is resolved, since the controller needs it to
    // create conditions. The raw pointer stays usable only as long as the container lives.
    GameConditionsControllerTest() {
        container.Bind<TestConditionsFactory>().To<BaseConditionsFactory>().AsSingle();
        ConditionExtensions::BindGameConditionsController(container);
        controller = &container.Resolve<GameConditionsController>();
    }

    // Each call makes a new data object, so when two lookups share a condition it is because of
    // the equal id, not the same address.
    std::shared_ptr<ManualConditionData> Manual(std::string id, int target = 1) {
        return std::make_shared<ManualConditionData>(std::move(id), counters, target);
    }
    // The condition must be non-null and made from manual data; for another kind the cast throws
    // std::bad_cast.
    ManualCondition& AsManual(const std::shared_ptr<IReadOnlyCondition>& condition) {
        return dynamic_cast<ManualCondition&>(*condition);
    }
    // Ten frames make a second. Adding 0.5 rounds to the nearest frame, so 0.9 becomes 9 frames
    // and 1.2 becomes 12, and a product slightly below a whole number does not lose one.
    void Seconds(double seconds) { loop.Frames(static_cast<int>(seconds * 10 + 0.5)); }

    // Declared before the container so that it is constructed first and destroyed last, and exists
    // for the controller's whole life.
    testing::ManualLoop loop{0.1};
    std::shared_ptr<Counters> counters = std::make_shared<Counters>();
    Container container;
    GameConditionsController* controller = nullptr;
};

TEST_F(GameConditionsControllerTest, DataWithEqualIdsShareOneConditionWhileItIsActive) {
    auto first = controller->GetCondition(*Manual("goal"));
    auto second = controller->GetCondition(*Manual("goal"));
    auto other = controller->GetCondition(*Manual("other"));
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    // Three lookups with two distinct ids set up two conditions.
    EXPECT_EQ(counters->created, 2);
    EXPECT_EQ(first->Description(), "Manual goal");
}

TEST_F(GameConditionsControllerTest, ACompletedConditionIsRetiredOneSecondLaterAndThenMadeAfresh) {
    auto data = Permanent(true);
    auto condition = controller->GetCondition(*data);
    ASSERT_TRUE(condition);
    EXPECT_TRUE(condition->IsCompleted()->Value());
    std::vector<std::string> seen;
    // Subscribing delivers the current value at once, so true is recorded before any time passes;
    // the end of the stream marks the retirement.
    auto watch = condition->IsCompleted()->AsObservable().Subscribe(
        [&](const bool& v) { seen.push_back(v ? "true" : "false"); }, [&] { seen.push_back("end"); });

    Seconds(0.9);
    // Looking the condition up again does not restart the countdown: it is retired within the next
    // 0.3 s, 1.2 s after completion at the latest.
    EXPECT_EQ(controller->GetCondition(*data), condition);
    EXPECT_EQ(seen, (std::vector<std::string>{"true"}));

    Seconds(0.3);
    EXPECT_EQ(seen, (std::vector<std::string>{"true", "end"}));
    auto fresh = controller->GetCondition(*data);
    // The test still holds the old condition, so its memory cannot have been reused and the
    // different pointer really means a different object.
    EXPECT_NE(fresh, condition);
    EXPECT_TRUE(fresh->IsCompleted()->Value());
}

TEST_F(GameConditionsControllerTest, AConditionCompletedLaterIsRetiredOneSecondAfterItCompleted) {
    auto data = Manual("goal");
    auto condition = controller->GetCondition(*data);
    // Three seconds without completion retire nothing; the countdown starts with the completion
    // and not with the creation.
    Seconds(3);
    EXPECT_EQ(controller->GetCondition(*data), condition);
    AsManual(condition).Progress(1);
    Seconds(0.9);
    EXPECT_EQ(counters->disposed, 0);
    Seconds(0.3);
    EXPECT_EQ(counters->disposed, 1);
    EXPECT_NE(controller->GetCondition(*data), condition);
}

TEST_F(GameConditionsControllerTest, AnAnyCompositeStopsAtTheFirstInnerConditionThatIsCompleteAlready) {
    // The elements are asked for in order: a is created, the permanent one is complete already,
    // and that settles the match, so c is never created.
    CompositeConditionData data(MatchType::Any, {Manual("a"), Permanent(true), Manual("c")});
    auto composite = controller->GetCondition(data);
    ASSERT_TRUE(composite);
    EXPECT_TRUE(composite->IsCompleted()->Value());
    EXPECT_EQ(composite->CurrentProgress()->Value(), 1);
    EXPECT_EQ(counters->created, 1) << "the third element is never asked for";
    EXPECT_EQ(composite->Description(), "CompositeCondition");
}

TEST_F(GameConditionsControllerTest,
       AnAllCompositeCompletesWithItsLastInnerConditionAndStaysCompleteAfterItsRetirement) {
    CompositeConditionData data(MatchType::All, {Manual("a"), Permanent(true), Manual("c")});
    auto composite = controller->GetCondition(data);
    // These lookups find the conditions the composite already created, so the count stays at two
    // and moving them moves the composite.
    auto a = controller->GetCondition(*Manual("a"));
    auto c = controller->GetCondition(*Manual("c"));
    EXPECT_EQ(counters->created, 2) << "the composite's inner conditions are the shared ones";

    // The permanent element is complete from the start, so after c only a is missing.
    AsManual(c).Progress(1);
    EXPECT_FALSE(composite->IsCompleted()->Value());
    AsManual(a).Progress(1);
    EXPECT_TRUE(composite->IsCompleted()->Value());

    Seconds(1.2);
    // Only a and c are counted; the permanent condition has no counter. Their disposal ends their
    // streams, which the composite must not take for a loss of completion.
    EXPECT_EQ(counters->disposed, 2);
    EXPECT_TRUE(composite->IsCompleted()->Value());
}

TEST_F(GameConditionsControllerTest, ACompositeOverNothingIsCompleteForAllAndNotForAny) {
    struct Case {
        MatchType match;
        bool completed;
    };
    // With no elements, nothing is left unfulfilled for All, while Any has nothing that could
    // fulfil it.
    for (const Case& c : {Case{MatchType::All, true}, Case{MatchType::Any, false}}) {
        CompositeConditionData data(c.match, {});
        EXPECT_EQ(controller->GetCondition(data)->IsCompleted()->Value(), c.completed)
            << MatchTypeName(c.match);
    }
}

TEST_F(GameConditionsControllerTest, DisposingTheControllerBeforeARetirementDisposesTheConditionOnce) {
    auto condition = controller->GetCondition(*Manual("goal"));
    AsManual(condition).Progress(1);
    Seconds(0.5);
    // This falls in the middle of the one-second countdown. The pending retirement must not
    // dispose the condition again when its time comes, which the two seconds below would reveal.
    controller->Dispose();
    EXPECT_EQ(counters->disposed, 1);
    Seconds(2);
    EXPECT_EQ(counters->disposed, 1);
    // The disposed condition must not be handed out again, even for the same id.
    EXPECT_NE(controller->GetCondition(*Manual("goal")), condition);
}

TEST_F(GameConditionsControllerTest, TheContainerDisposesTheControllerAfterItsOtherDisposables) {
    struct Recorder : IDisposable {
        std::vector<std::string>* log = nullptr;
        void Dispose() override { log->push_back("other"); }
    };
    // The log and the subscription are declared outside the inner block because entries are still
    // written while the container is being destroyed at its end.
    std::vector<std::string> log;
    Subscription watch;
    {
        // Leaving the block destroys this container, and that destruction is the disposal under
        // test.
        Container module;
        module.Bind<TestConditionsFactory>().To<BaseConditionsFactory>().AsSingle();
        ConditionExtensions::BindGameConditionsController(module);
        auto recorder = std::make_unique<Recorder>();
        recorder->log = &log;
        module.Bind<Recorder>().To<IDisposable>().FromInstance(std::move(recorder));
        module.ResolveRoots();
        auto& moduleController = module.Resolve<GameConditionsController>();
        auto condition = moduleController.GetCondition(*Manual("goal"));
        // The end of the condition's stream stands in for the controller's disposal, since
        // disposing the controller disposes the conditions it holds. It must come last, so that
        // other disposables can still use their conditions while they shut down.
        watch = condition->IsCompleted()->AsObservable().Subscribe([](const bool&) {},
                                                                   [&] { log.push_back("conditions"); });
    }
    EXPECT_EQ(log, (std::vector<std::string>{"other", "conditions"}));
}

TEST_F(GameConditionsControllerTest, DataThatNoFactoryAcceptsIsLoggedAndObservedAsNeverComplete) {
    LogCapture logs;
    UnmappedData unmapped;
    // Passing true matters: if the base class's entry were used, this would give a condition
    // instead of null.
    DerivedPermanentData derived(true);
    EXPECT_EQ(controller->GetCondition(unmapped), nullptr);
    EXPECT_EQ(controller->GetCondition(derived), nullptr);
    // Observing hides the missing condition behind a value that is false, so callers get something
    // to subscribe to where a lookup gives null.
    auto observed = controller->ObserveCondition(unmapped);
    ASSERT_TRUE(observed);
    EXPECT_FALSE(observed->Value());
    EXPECT_TRUE(logs.Contains(LogType::Error, "Cannot create condition from UnmappedData!"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "Cannot create condition from DerivedPermanentData!"));
}

TEST_F(GameConditionsControllerTest, AnUnacceptedInnerElementNeverCompletesItsComposite) {
    LogCapture logs;
    auto unmapped = std::make_shared<UnmappedData>();
    // An element without a condition still counts as unfulfilled. If it were skipped, a alone
    // would complete the All composite too.
    CompositeConditionData all(MatchType::All, {unmapped, Manual("a")});
    CompositeConditionData any(MatchType::Any, {unmapped, Manual("a")});
    auto allCondition = controller->GetCondition(all);
    auto anyCondition = controller->GetCondition(any);
    // Both composites share this one condition, so a single step reaches both: Any is satisfied by
    // it, while All keeps waiting for the element that cannot complete.
    AsManual(controller->GetCondition(*Manual("a"))).Progress(1);
    EXPECT_FALSE(allCondition->IsCompleted()->Value());
    EXPECT_TRUE(anyCondition->IsCompleted()->Value());
}

TEST_F(GameConditionsControllerTest, ObservingAConditionGivesItsCompletion) {
    auto data = Manual("goal", 3);
    auto observed = controller->ObserveCondition(*data);
    std::vector<bool> seen;
    auto watch = observed->Subscribe([&](const bool& v) { seen.push_back(v); });
    // Looking the data up after observing them returns the condition being observed. Progress 3
    // meets the target of 3, so the initial false is followed by a single true.
    AsManual(controller->GetCondition(*data)).Progress(3);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace landrix::conditions_test
