/*
 * Drives subscriptions, events, subjects, reactive properties, stream operators and frame-based
 * sources through their public calls. Handlers write what they hear into local vectors or counters
 * captured by reference, and comparing the whole record checks order and repeats as well as
 * content. A Subscription owns its connection, so tests keep the result of Subscribe in a local
 * for as long as they want to hear values. Calls deliver on the spot, except in the last test,
 * where a manual loop has to run frames before anything arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

TEST(Subscription, DisposesOnceAndOnDestruction) {
    int disposed = 0;
    {
        Subscription sub([&] { ++disposed; });
        // Two explicit calls and then the destructor give the action three chances to run; the
        // count of 1 shows that the first one uses it up.
        sub.Dispose();
        sub.Dispose();
        EXPECT_TRUE(sub.IsDisposed());
    }
    EXPECT_EQ(disposed, 1);
    {
        Subscription moved([&] { ++disposed; });
        // The move hands the action to target. Both objects end at this brace, yet the count goes
        // from 1 to 2 and not to 3.
        Subscription target = std::move(moved);
    }
    EXPECT_EQ(disposed, 2);
}

TEST(CompositeDisposable, DisposesEverythingAndWhatComesLater) {
    int disposed = 0;
    CompositeDisposable bag;
    // The temporary dies at the end of this statement, so from here on the bag is what holds the
    // action.
    Subscription([&] { ++disposed; }).AddTo(bag);
    Subscription([&] { ++disposed; }).AddTo(bag);
    bag.Dispose();
    EXPECT_EQ(disposed, 2);
    // A bag that is already disposed runs a newcomer's action at once instead of storing it: 2
    // becomes 3 with no second Dispose.
    Subscription([&] { ++disposed; }).AddTo(bag);
    EXPECT_EQ(disposed, 3);
}

TEST(Event, AHandlerThatUnsubscribesItselfAndAnotherStopsBothForTheRestOfTheDelivery) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers so that the lambdas can capture them by reference and dispose
    // them in the middle of a delivery.
    Subscription first, second, third;
    first = event.Subscribe([&](int) {
        calls.push_back("first");
        first.Dispose();
        // third has not had its turn yet, so dropping it here must also take it out of the
        // delivery under way.
        third.Dispose();
    });
    second = event.Subscribe([&](int) {
        calls.push_back("second");
        // Subscribed and disposed within one delivery, so it is heard neither in this one nor in
        // the next.
        auto late = event.Subscribe([&](int) { calls.push_back("added during delivery"); });
        late.Dispose();
    });
    third = event.Subscribe([&](int) { calls.push_back("third"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(Event, HandlersAddedDuringDeliveryHearTheNextOne) {
    Event<> event;
    int added = 0;
    std::vector<Subscription> keep;
    // keep owns the new subscriptions; without it each would end as soon as the outer handler
    // returned. The first Invoke adds a handler that stays silent (0); the second calls that one
    // and adds another silent one (1).
    auto sub = event.Subscribe([&] { keep.push_back(event.Subscribe([&] { ++added; })); });
    event.Invoke();
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(added, 1);
}

TEST(Event, OutlivingTheEventIsSafe) {
    Subscription sub;
    {
        Event<> event;
        // The event is destroyed before its subscription, so Dispose later finds nothing to
        // unsubscribe from. There is no value to compare: reaching the end is the check.
        sub = event.Subscribe([] {});
    }
    sub.Dispose();
    SUCCEED();
}

TEST(Subject, DeliversUntilCompletedAndTellsLateSubscribers) {
    Subject<int> subject;
    std::vector<int> seen;
    int completed = 0;
    auto sub = subject.Subscribe([&](const int& v) { seen.push_back(v); }, [&] { ++completed; });
    subject.OnNext(1);
    subject.OnNext(2);
    subject.OnCompleted();
    // Values sent after completion are dropped, so seen stays at 1, 2.
    subject.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(completed, 1);
    // A subscriber that comes after completion is told of it during Subscribe, which raises
    // completed from 1 to 2 without any value.
    auto late = subject.Subscribe([&](const int& v) { seen.push_back(v); }, [&] { ++completed; });
    EXPECT_EQ(completed, 2);
}

TEST(ReactiveProperty, GivesTheCurrentValueOnSubscribeAndPublishesOnlyOnChange) {
    ReactiveProperty<int> property(5);
    std::vector<int> seen;
    auto sub = property.Subscribe([&](const int& v) { seen.push_back(v); });
    // Subscribing has already delivered 5, and setting an equal value is silent. Then 6 is
    // published, its repeat is not, and the forced call publishes 6 again.
    property.SetValue(5);
    property.SetValue(6);
    property.SetValue(6);
    property.SetValueAndForceNotify(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
}

TEST(ReactiveProperty, AHandlerMaySubscribeAnotherDuringItsFirstDelivery) {
    ReactiveProperty<int> property(1);
    std::vector<std::string> seen;
    Subscription inner;
    auto outer = property.Subscribe([&](const int& v) {
        seen.push_back("outer " + std::to_string(v));
        // An empty Subscription counts as disposed, so the first delivery, which happens inside
        // the outer Subscribe, creates inner and later ones do not. Inner hears 1 at once, yet for
        // 2 outer still comes first.
        if (inner.IsDisposed()) {
            inner = property.Subscribe([&](const int& w) { seen.push_back("inner " + std::to_string(w)); });
        }
    });
    property.SetValue(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"outer 1", "inner 1", "outer 2", "inner 2"}));
}

TEST(ReactiveProperty, DisposingEndsTheStreamButKeepsTheValue) {
    ReactiveProperty<bool> property(false);
    std::vector<std::string> seen;
    auto sub = property.AsObservable().Subscribe([&](const bool& v) { seen.push_back(v ? "true" : "false"); },
                                                 [&] { seen.push_back("end"); });
    property.SetValue(true);
    property.Dispose();
    // The second Dispose adds no second "end".
    property.Dispose();
    // A disposed property still stores what it is given, so Value() ends as false after having
    // been true, but no handler hears it.
    property.SetValue(false);
    // A late subscriber gets only the end, not the current value it would get from a live
    // property.
    auto late = property.AsObservable().Subscribe([&](const bool&) { seen.push_back("late value"); },
                                                  [&] { seen.push_back("late end"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"false", "true", "end", "late end"}));
    EXPECT_TRUE(property.IsDisposed());
    EXPECT_FALSE(property.Value());
}

TEST(ReadOnlyReactiveProperty, FollowsItsSourceDistinctly) {
    Subject<int> source;
    ReadOnlyReactiveProperty<int> property(source.AsObservable(), 0);
    std::vector<int> seen;
    auto sub = property.Subscribe([&](const int& v) { seen.push_back(v); });
    source.OnNext(3);
    // The repeated 3 is swallowed, because the property publishes only when its value changes; the
    // leading 0 is the initial value.
    source.OnNext(3);
    source.OnNext(4);
    EXPECT_EQ(property.Value(), 4);
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 4}));
}

TEST(Operators, ComposeOverAStream) {
    Subject<int> source;
    std::vector<std::string> seen;
    auto sub = source.AsObservable()
                   .Where([](const int& v) { return v % 2 == 0; })
                   .Skip(1)
                   .DistinctUntilChanged()
                   .Select([](const int& v) { return std::to_string(v); })
                   .Subscribe([&](const std::string& s) { seen.push_back(s); });
    // Where leaves 2, 4, 4, 6, 8; Skip drops the 2; DistinctUntilChanged merges the two 4s; Select
    // turns 4, 6, 8 into text.
    for (int v : {2, 3, 4, 4, 6, 7, 8}) source.OnNext(v);
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "6", "8"}));
}

TEST(Operators, FirstTakesOneItemThenCompletes) {
    Subject<int> source;
    std::vector<int> seen;
    bool completed = false;
    auto sub = source.AsObservable().First().Subscribe([&](const int& v) { seen.push_back(v); },
                                                       [&] { completed = true; });
    source.OnNext(1);
    source.OnNext(2);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_TRUE(completed);
    // First lets go of its source after its item, even though sub is still alive.
    EXPECT_FALSE(source.HasObservers());

    ReactiveProperty<int> property(9);
    std::vector<int> fromProperty;
    // The property delivers 9 while Subscribe is still running, so First is finished before the
    // subscription is even returned.
    auto once = property.AsObservable().First().Subscribe([&](const int& v) { fromProperty.push_back(v); });
    property.SetValue(10);
    EXPECT_EQ(fromProperty, (std::vector<int>{9}));
}

TEST(Observables, EveryUpdateAndDelayRunOnTheFrameLoop) {
    testing::ManualLoop loop(0.1);
    std::vector<int> frames;
    auto every = Observables::EveryUpdate().Subscribe([&](const int& f) { frames.push_back(f); });
    loop.Frames(3);
    every.Dispose();
    loop.Frame();
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));

    Subject<int> source;
    std::vector<int> delayed;
    // Frames last 0.1, so two reach 0.2, short of 0.25, and the third passes it at 0.3.
    auto sub = Observables::Delay(source.AsObservable(), 0.25f).Subscribe([&](const int& v) { delayed.push_back(v); });
    source.OnNext(1);
    loop.Frames(2);
    EXPECT_TRUE(delayed.empty());
    loop.Frame();
    EXPECT_EQ(delayed, (std::vector<int>{1}));
    source.OnNext(2);
    // Disposing also cancels the value still waiting; five frames, 0.5 in all, would have been
    // long enough to deliver it.
    sub.Dispose();
    loop.Frames(5);
    EXPECT_EQ(delayed, (std::vector<int>{1}));
}

}  // namespace
}  // namespace landrix
