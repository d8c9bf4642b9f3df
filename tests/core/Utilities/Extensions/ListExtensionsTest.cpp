/*
 * Covers the list helpers: weighted and uniform choice, shuffling, adding, searching, resizing and
 * moving elements, and a one-element sequence. Where randomness matters, a ScriptedRandom supplies
 * chosen draws and records the range of each request, so tests can check both the result and how
 * the source was used. Seeded generators serve for frequency checks with wide tolerances. Refused
 * input is checked for its exception and also for leaving the random source or the list untouched.
 */
#include "core/Utilities/Extensions/ListExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Utilities/Extensions/EnumerableExtensions.h"
#include "core/Utilities/Random/Random.h"
#include "support/ScriptedRandom.h"

namespace landrix {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ScriptedRandom;

struct Weighted {
    std::string Name;
    int Weight = 0;
};

int WeightOf(const Weighted& item) {
    return item.Weight;
}

// One enumeration of a lazy sequence, as a list.
template <class Sequence>
auto Collect(Sequence&& sequence) {
    // Copies the elements, so the result stays usable after the sequence or its source has
    // changed.
    std::vector<std::ranges::range_value_t<Sequence>> elements;
    for (auto&& element : sequence) elements.push_back(element);
    return elements;
}

// ---- Weighted choice

struct WeightedDrawCase {
    std::vector<int> weights;
    // The value the scripted source returns, from 0 up to but not including the sum of the
    // weights.
    std::int32_t draw;
    std::size_t expected;
};

// With weights 2 and 3 the running sums are 2 and 5, so draws 0 and 1 pick the first element and 2
// to 4 the second. A weight of 0 leaves the sum unchanged and can't be picked: with 1, 0, 1 a draw
// of 1 skips to the last element.
TEST(ListExtensions, AWeightedDrawPicksTheFirstElementWhoseRunningSumExceedsIt) {
    const std::vector<WeightedDrawCase> cases = {
        {{2, 3}, 0, 0},    {{2, 3}, 1, 0},    {{2, 3}, 2, 1}, {{2, 3}, 3, 1},    {{2, 3}, 4, 1},
        {{0, 5, 0}, 0, 1}, {{0, 5, 0}, 4, 1}, {{7}, 6, 0},    {{1, 0, 1}, 1, 2},
    };
    for (const auto& c : cases) {
        std::vector<Weighted> items;
        int total = 0;
        for (std::size_t i = 0; i < c.weights.size(); ++i) {
            items.push_back({"item" + std::to_string(i), c.weights[i]});
            total += c.weights[i];
        }
        ScriptedRandom random({c.draw});
        const auto chosen = ListExtensions::SelectWeightedRandom(items, WeightOf, random);
        EXPECT_EQ(chosen.Name, items[c.expected].Name)
            << "draw " << c.draw << " of case " << &c - cases.data();
        // One draw per choice, from 0 to the total with the upper end excluded; an included end
        // could give a draw that no running sum exceeds.
        EXPECT_THAT(random.Requests(), ElementsAre(ScriptedRandom::Request{0, total}));
    }
}

TEST(ListExtensions, WeightedChoiceOverASeededSourceFollowsTheWeightsAndNeverPicksWeightZero) {
    // The weights add up to 10, so a, b and c should get 10, 30 and 60 percent. The zeros stand in
    // the middle and at the end, where an off-by-one in the comparison could select them.
    const std::vector<Weighted> items = {{"a", 1}, {"never", 0}, {"b", 3}, {"c", 6}, {"also never", 0}};
    Random random(12345);
    std::map<std::string, int> counts;
    constexpr int draws = 100000;
    for (int i = 0; i < draws; ++i)
        ++counts[ListExtensions::SelectWeightedRandom(items, WeightOf, random).Name];
    // Uses count, because indexing the map would insert the missing key.
    EXPECT_EQ(counts.count("never"), 0u);
    EXPECT_EQ(counts.count("also never"), 0u);
    // The tolerance is 1000 of 100000 draws, over six standard deviations even for c, and the
    // fixed seed makes the outcome repeatable.
    EXPECT_NEAR(counts["a"], draws * 0.1, draws * 0.01);
    EXPECT_NEAR(counts["b"], draws * 0.3, draws * 0.01);
    EXPECT_NEAR(counts["c"], draws * 0.6, draws * 0.01);

    // Two sources with the same seed have to give the same choices, so nothing but the source may
    // influence them.
    Random again(12345);
    Random same(12345);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ListExtensions::SelectWeightedRandom(items, WeightOf, again).Name,
                  ListExtensions::SelectWeightedRandom(items, WeightOf, same).Name);
    }
}

TEST(ListExtensions, WeightedChoiceRefusesAnEmptyListOrAZeroTotalWithItsTexts) {
    struct Case {
        std::vector<Weighted> items;
        const char* message;
        // An empty list is refused before any weight is read; a zero total is known only after
        // both weights have been read, once each.
        int expectedSelectorCalls;
    };
    const std::vector<Case> cases = {
        {{}, "Provided collection is empty", 0},
        {{{"a", 0}, {"b", 0}}, "The total weight of items is 0", 2},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        int calls = 0;
        auto counting = [&](const Weighted& item) {
            ++calls;
            return item.Weight;
        };
        try {
            (void)ListExtensions::SelectWeightedRandom(c.items, counting, random);
            ADD_FAILURE() << "expected " << c.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(calls, c.expectedSelectorCalls) << c.message;
        // Both refusals come before the draw, so a failed choice does not advance the caller's
        // random source.
        EXPECT_TRUE(random.Requests().empty()) << c.message;
    }
}

TEST(ListExtensions, AWeightSumBeyond32BitsIsAnOverflowWithoutADraw) {
    // The sum would be 2^31, one more than a signed 32-bit total can hold.
    const std::vector<Weighted> items = {{"a", INT32_MAX}, {"b", 1}};
    ScriptedRandom random;
    EXPECT_THROW((void)ListExtensions::SelectWeightedRandom(items, WeightOf, random), std::overflow_error);
    EXPECT_TRUE(random.Requests().empty());
}

TEST(ListExtensions, AWeightedChoiceWithoutASourceDrawsFromTheSharedRandomizer) {
    // The first element has weight 0, so the answer is certain whatever the shared source draws.
    const std::vector<Weighted> items = {{"only", 0}, {"this", 4}};
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ListExtensions::SelectWeightedRandom(items, WeightOf).Name, "this");
}

// ---- Uniform choice

TEST(ListExtensions, SelectRandomTakesTheDrawnIndexAndRefusesAnEmptyListWithoutDrawing) {
    const std::vector<std::string> items = {"a", "b", "c"};
    // The draw is used directly as the index: 2 gives "c" and 0 gives "a".
    ScriptedRandom random({2, 0});
    EXPECT_EQ(ListExtensions::SelectRandom(items, random), "c");
    EXPECT_EQ(ListExtensions::SelectRandom(items, random), "a");
    EXPECT_THAT(random.Requests(), ElementsAre(ScriptedRandom::Request{0, 3}, ScriptedRandom::Request{0, 3}));

    // Called without a source; with a single element the result does not depend on the draw.
    EXPECT_EQ(ListExtensions::SelectRandom(std::vector<int>{9}), 9);

    ScriptedRandom untouched;
    try {
        (void)ListExtensions::SelectRandom(std::vector<int>{}, untouched);
        ADD_FAILURE() << "an empty list must be refused";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Provided collection is empty");
    }
    EXPECT_TRUE(untouched.Requests().empty());
}

// ---- Shuffle

TEST(ListExtensions, ShuffleOfFewElementsGivesTheOnlyCyclicOrders) {
    // Each position takes an element from a later slot, never its own, so with two or more
    // distinct elements none stays where it was. Two elements therefore have one possible order.
    Random random(99);
    EXPECT_TRUE(Collect(ListExtensions::Shuffle(std::vector<int>{}, random)).empty());

    const std::vector<int> one = {1};
    for (int i = 0; i < 3; ++i) EXPECT_THAT(Collect(ListExtensions::Shuffle(one, random)), ElementsAre(1));

    const std::vector<std::string> two = {"a", "b"};
    for (int i = 0; i < 5; ++i)
        EXPECT_THAT(Collect(ListExtensions::Shuffle(two, random)), ElementsAre("b", "a"));

    // If the first draw is 1, b is yielded and a moves to its slot; then c and a follow. If it is
    // 2, c is yielded and a takes the last slot; then a and b follow. Those are the only two
    // orders.
    const std::vector<std::string> three = {"a", "b", "c"};
    std::map<std::string, int> orders;
    // One sequence is enumerated 4000 times; every pass draws anew, so both orders turn up.
    auto shuffled = ListExtensions::Shuffle(three, random);
    constexpr int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        std::string order;
        for (const auto& element : shuffled) order += element;
        ++orders[order];
    }
    EXPECT_EQ(orders.size(), 2u);
    // Expects 2000 of each order, give or take 200, which is about six standard deviations.
    EXPECT_NEAR(orders["bca"], runs / 2, runs / 20);
    EXPECT_NEAR(orders["cab"], runs / 2, runs / 20);
}

TEST(ListExtensions, ShuffleDrawsOneIndexAboveEachPositionButTheLast) {
    const std::vector<int> source = {10, 20, 30, 40};
    ScriptedRandom random({3, 2, 3});
    // 3 yields 40 and slot 3 takes 10; 2 yields 30 and slot 2 takes 20; 3 yields 10 and slot 3 takes
    // 20, which the last position yields without a draw.
    EXPECT_THAT(Collect(ListExtensions::Shuffle(source, random)), ElementsAre(40, 30, 10, 20));
    // Position i asks for an index from i + 1 up to but excluding the count, so four elements need
    // three draws.
    EXPECT_THAT(random.Requests(), ElementsAre(ScriptedRandom::Request{1, 4}, ScriptedRandom::Request{2, 4},
                                               ScriptedRandom::Request{3, 4}));
}

TEST(ListExtensions, ShuffleReadsItsSourceOnlyWhenEnumeratedAndAgainOnEveryEnumeration) {
    std::vector<int> source;
    ScriptedRandom random({1, 1});
    // Refers to the caller's list and does no work yet, so the list has to outlive the sequence.
    auto shuffled = ListExtensions::Shuffle(source, random);
    EXPECT_TRUE(random.Requests().empty());
    source = {1, 2};
    // Sees the two elements assigned after Shuffle was called: draw 1 yields 2, and 1 is left for
    // the last position.
    EXPECT_THAT(Collect(shuffled), ElementsAre(2, 1));
    source.push_back(3);
    ScriptedRandom more({2, 2});
    // Draw 2 yields 3 and moves 1 to the last slot; draw 2 again yields 1 and moves 2 there. The
    // list still being 1, 2, 3 also shows that the earlier pass did not reorder it.
    EXPECT_THAT(Collect(ListExtensions::Shuffle(source, more)), ElementsAre(3, 1, 2));
    // The first sequence was enumerated once, and two elements take a single draw.
    EXPECT_EQ(random.Requests().size(), 1u);
}

TEST(ListExtensions, ShuffleWithItsOwnGeneratorKeepsEveryElement) {
    const std::vector<int> source = {1, 2, 3, 4, 5, 6};
    std::multiset<int> seen;
    for (int element : ListExtensions::Shuffle(source)) seen.insert(element);
    // The order is random, so the comparison ignores it; a multiset still notices an element that
    // is lost or repeated.
    EXPECT_EQ(seen, std::multiset<int>(source.begin(), source.end()));
}

// ---- Adding, searching, reordering

TEST(ListExtensions, AddRangeToASetCountsEveryItemTakenDuplicatesIncluded) {
    std::unordered_set<std::string> set;
    // The return value counts the items offered, not the growth of the set: two are taken, but one
    // remains.
    EXPECT_EQ(ListExtensions::AddRange(set, std::vector<std::string>{"x", "x"}), 2);
    EXPECT_EQ(set, (std::unordered_set<std::string>{"x"}));
    std::set<int> ordered = {1};
    EXPECT_EQ(ListExtensions::AddRange(ordered, std::vector<int>{1, 2}), 2);
    EXPECT_EQ(ListExtensions::AddRange(ordered, std::vector<int>{}), 0);

    // Other containers get the items at the end in their given order; for the queue this means 4
    // comes out first.
    std::list<int> collection = {1};
    ListExtensions::AddRange(collection, std::vector<int>{2, 3});
    EXPECT_THAT(collection, ElementsAre(1, 2, 3));

    std::queue<int> queue;
    ListExtensions::AddRange(queue, std::vector<int>{4, 5});
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.front(), 4);
    EXPECT_EQ(queue.back(), 5);
}

TEST(ListExtensions, FindIndexOnAListReadsTheCountAgainAtEveryStep) {
    std::vector<int> list = {1, 2, 3, 4};
    // Each test removes the last element: the search must stop at the shrinking end.
    EXPECT_EQ(ListExtensions::FindIndex(list,
                                        [&](int) {
                                            list.pop_back();
                                            return false;
                                        }),
              -1);
    // The first test shrinks the list to 3 and the second to 2; index 2 is then past the end, so
    // the search stops after two tests. A count read once at the start would run on into removed
    // elements.
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(ListExtensions::FindIndex(list, [](int value) { return value == 2; }), 1);
}

TEST(ListExtensions, FindIndexOnASequenceStopsAtTheFirstMatch) {
    int tested = 0;
    auto isFive = [&](int value) {
        ++tested;
        return value == 5;
    };
    // The values are 2, 3, 4, 5, so the match is at index 3 after four tests, and the rest of the
    // range is not looked at.
    EXPECT_EQ(ListExtensions::FindIndex(std::views::iota(2, 100), isFive), 3);
    EXPECT_EQ(tested, 4);
    const std::list<int> none = {1, 2};
    EXPECT_EQ(ListExtensions::FindIndex(none, [](int value) { return value > 2; }), -1);
}

TEST(ListExtensions, IndexOfFindsTheFirstEqualElementAndTheFirstEmptyOne) {
    const std::vector<std::optional<int>> list = {3, std::nullopt, 3, std::nullopt};
    // Two empty optionals compare equal, so the search can look for a missing value and finds the
    // first at index 1.
    EXPECT_EQ(ListExtensions::IndexOf(list, std::optional<int>()), 1);
    EXPECT_EQ(ListExtensions::IndexOf(list, std::optional<int>(3)), 0);
    EXPECT_EQ(ListExtensions::IndexOf(list, std::optional<int>(4)), -1);
}

TEST(ListExtensions, ToHashSetKeepsTheDistinctElements) {
    EXPECT_EQ(ListExtensions::ToHashSet(std::vector<int>{3, 1, 3, 2, 1}), (std::unordered_set<int>{1, 2, 3}));
}

TEST(ListExtensions, SetSizeClearsPadsOrCuts) {
    struct Case {
        std::vector<std::string> start;
        // Zero and negative counts empty the list. A larger count appends copies of the given
        // value, a smaller one cuts from the end, and the current size changes nothing.
        int count;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {{"a", "b"}, -1, {}},        {{"a", "b"}, 0, {}},         {{"a"}, 3, {"a", "d", "d"}},
        {{"a", "b", "c"}, 1, {"a"}}, {{"a", "b"}, 2, {"a", "b"}},
    };
    for (const auto& c : cases) {
        auto list = c.start;
        ListExtensions::SetSize(list, c.count, std::string("d"));
        EXPECT_EQ(list, c.expected) << "count " << c.count;
    }
}

TEST(ListExtensions, MoveTakesTheElementOutAndInsertsItAtTheNewIndex) {
    struct Case {
        int oldIndex;
        // The index counts in the list after the removal: moving 0 to 2 takes out "a", leaving b
        // and c, and inserts it at 2, which is the end.
        int newIndex;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {0, 2, {"b", "c", "a"}},
        {2, 0, {"c", "a", "b"}},
        {1, 1, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> list = {"a", "b", "c"};
        ListExtensions::Move(list, c.oldIndex, c.newIndex);
        EXPECT_EQ(list, c.expected) << c.oldIndex << " to " << c.newIndex;
    }
}

TEST(ListExtensions, AnIndexOutsideTheListChangesNothing) {
    std::vector<std::string> list = {"a", "b", "c"};
    const auto before = list;
    // Once an element is out, two remain and 2 is the last place to insert. An index of 3 has to
    // be refused before the removal, or the element would be lost.
    EXPECT_THROW(ListExtensions::Move(list, 0, 3), std::out_of_range);
    EXPECT_THROW(ListExtensions::Move(list, -1, 0), std::out_of_range);
    EXPECT_THROW(ListExtensions::SwapElements(list, 0, 3), std::out_of_range);
    EXPECT_THROW(ListExtensions::SwapElements(list, -1, 1), std::out_of_range);
    // Compared after all four refusals, so a call that changed the list before throwing is
    // noticed.
    EXPECT_EQ(list, before);
}

TEST(ListExtensions, SwapElementsExchangesInPlaceAndReturnsTheSameList) {
    std::deque<int> list = {1, 2, 3};
    auto& result = ListExtensions::SwapElements(list, 0, 2);
    // Returns a reference to the caller's list, not a copy, so calls can be chained on the same
    // object.
    EXPECT_EQ(&result, &list);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
    // Equal indexes are allowed and leave the list as it is.
    ListExtensions::SwapElements(list, 1, 1);
    EXPECT_THAT(list, ElementsAre(3, 2, 1));
}

TEST(EnumerableExtensions, ASingleElementSequenceYieldsItOnEveryEnumeration) {
    // The argument is a temporary that is gone after this statement, so the sequence has to hold
    // its own string for both passes below.
    const auto single = EnumerableExtensions::SingleElementAsEnumerable(std::string("one"));
    EXPECT_THAT(Collect(single), ElementsAre("one"));
    EXPECT_THAT(Collect(single), ElementsAre("one"));
}

}  // namespace
}  // namespace landrix
