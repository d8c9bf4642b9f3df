#pragma once

// Helpers over the standard containers: adding ranges, searching, resizing, reordering, uniform and
// weighted random choice, and a lazy shuffle.
//
// Sections: adding ranges · searching and iterating · resizing and reordering · random choice ·
// shuffle.

#include <climits>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <queue>
#include <ranges>
#include <stdexcept>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/Utilities/Random/IRandom.h"

namespace landrix {

namespace detail {

template <class Set, class Item>
concept InsertableSet = requires(Set& set, Item&& item) {
    typename Set::key_type;
    { set.insert(std::forward<Item>(item)).second } -> std::convertible_to<bool>;
};

template <class Collection, class Item>
concept AppendableCollection = requires(Collection& collection, Item&& item) {
    collection.push_back(std::forward<Item>(item));
};

// A list read by index, whose count can be asked again at every step.
template <class List>
concept IndexedList = requires(List& list, std::size_t index) {
    list[index];
    { list.size() } -> std::convertible_to<std::size_t>;
};

void ThrowEmptyCollection();
std::shared_ptr<IRandom> NewSystemSeededRandom();

inline void CheckListIndex(std::size_t count, int index, const char* name) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw std::out_of_range(
            fmt::format("{0} ({1}) is outside a list of {2} elements", name, index, count));
    }
}

}  // namespace detail

namespace ListExtensions {

// The one shared generator of the random choices below, seeded from the system on first use.
// Main thread only.
IRandom& Randomizer();

// ---- Adding ranges

// Adds every item in order; returns how many items were taken, duplicates and items already in the
// set included (so a result above 0 says that at least one item existed).
template <class Set, std::ranges::input_range Items>
requires detail::InsertableSet<Set, std::ranges::range_reference_t<Items>> std::int32_t AddRange(
    Set& source, Items&& items) {
    std::int32_t taken = 0;
    for (auto&& item : items) {
        source.insert(std::forward<decltype(item)>(item));
        ++taken;
    }
    return taken;
}

template <class Collection, std::ranges::input_range Items>
requires(detail::AppendableCollection<Collection, std::ranges::range_reference_t<Items>> &&
         !detail::InsertableSet<Collection,
                                std::ranges::range_reference_t<Items>>) void AddRange(Collection& source,
                                                                                      Items&& items) {
    for (auto&& item : items) source.push_back(std::forward<decltype(item)>(item));
}

template <class T, class Container, std::ranges::input_range Items>
void AddRange(std::queue<T, Container>& source, Items&& items) {
    for (auto&& item : items) source.push(std::forward<decltype(item)>(item));
}

// ---- Searching and iterating

// Index of the first element that matches, -1 when none; the count is read again before every
// step, so a predicate may shrink or grow the list.
template <class List, class Predicate>
requires detail::IndexedList<std::remove_reference_t<List>>
int FindIndex(List&& source, Predicate match) {
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (match(source[i])) return static_cast<int>(i);
    }
    return -1;
}

// Position in enumeration order of the first element that matches, -1 when none; enumeration stops
// at the match.
template <std::ranges::input_range Sequence, class Predicate>
requires(!detail::IndexedList<std::remove_reference_t<Sequence>>) int FindIndex(Sequence&& enumerable,
                                                                                Predicate predicate) {
    int position = 0;
    for (auto&& element : enumerable) {
        if (predicate(element)) return position;
        ++position;
    }
    return -1;
}

template <std::ranges::input_range Sequence, class Action>
void ForEach(Sequence&& list, Action predicate) {
    for (auto&& element : list) predicate(element);
}

// Index of the first element equal to item, -1 when none.
template <class List, class T>
requires detail::IndexedList<const List>
int IndexOf(const List& list, const T& item) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == item) return static_cast<int>(i);
    }
    return -1;
}

// A new hash set of the distinct elements.
template <std::ranges::input_range Sequence>
auto ToHashSet(Sequence&& source) {
    using T = std::ranges::range_value_t<Sequence>;
    std::unordered_set<T> set;
    for (auto&& element : source) set.insert(std::forward<decltype(element)>(element));
    return set;
}

// ---- Resizing and reordering

// Moves the element at oldIndex to newIndex, counted in the list without it. Both indexes are
// checked first (std::out_of_range), so a bad newIndex loses no element.
template <class List>
void Move(List& list, int oldIndex, int newIndex) {
    detail::CheckListIndex(list.size(), oldIndex, "oldIndex");
    detail::CheckListIndex(list.size(), newIndex, "newIndex");
    auto element = std::move(list[oldIndex]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(element));
}

// count <= 0 clears the list; otherwise it is padded with defaultValue or cut from the end to count.
template <class List, class T>
void SetSize(List& source, int count, const T& defaultValue) {
    if (count <= 0) {
        source.clear();
        return;
    }
    const auto target = static_cast<std::size_t>(count);
    while (source.size() < target) source.push_back(defaultValue);
    while (source.size() > target) source.pop_back();
}

// Exchanges two elements in place; an index outside the list throws std::out_of_range and nothing
// is swapped.
template <class List>
List& SwapElements(List& list, int indexA, int indexB) {
    detail::CheckListIndex(list.size(), indexA, "indexA");
    detail::CheckListIndex(list.size(), indexB, "indexB");
    auto a = std::move(list[indexA]);
    list[indexA] = std::move(list[indexB]);
    list[indexB] = std::move(a);
    return list;
}

// ---- Random choice

// A uniformly chosen element, one draw per call. An empty list throws std::logic_error
// "Provided collection is empty" without drawing.
template <class List>
requires detail::IndexedList<const List>
auto SelectRandom(const List& list, IRandom& random) {
    if (list.size() == 0) detail::ThrowEmptyCollection();
    return list[static_cast<std::size_t>(random.Next(0, static_cast<std::int32_t>(list.size())))];
}

template <class List>
requires detail::IndexedList<const List>
auto SelectRandom(const List& list) {
    return SelectRandom(list, Randomizer());
}

// The sum of weightSelector(element) over the list, added up in 64 bits; nothing when the sum does
// not fit the 32 bits a weighted draw takes. Content checks use it too, so a list they accept is
// one the draw takes.
template <class List, class WeightSelector>
requires detail::IndexedList<const List>
std::optional<std::int32_t> TotalWeight(const List& list, WeightSelector weightSelector) {
    std::int64_t total = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (__builtin_add_overflow(total, static_cast<std::int64_t>(weightSelector(list[i])), &total)) {
            return std::nullopt;
        }
    }
    if (total > INT32_MAX || total < INT32_MIN) return std::nullopt;
    return static_cast<std::int32_t>(total);
}

// One element chosen with probability proportional to weightSelector(element); a weight of 0 is
// never chosen. The selector is called up to twice per element and must give the same weight each
// time. Throws std::logic_error "Provided collection is empty" (no draw, no selector call) and "The
// total weight of items is 0"; a total beyond 32 bits (TotalWeight) is std::overflow_error, a
// negative total the generator's std::invalid_argument. Returns a default element only when the
// selector changed its answers between the two passes.
template <class List, class WeightSelector>
requires detail::IndexedList<const List>
auto SelectWeightedRandom(const List& list, WeightSelector weightSelector, IRandom& random) {
    using T = std::remove_cvref_t<decltype(list[0])>;
    if (list.size() == 0) detail::ThrowEmptyCollection();
    const auto sum = TotalWeight(list, weightSelector);
    if (!sum) throw std::overflow_error("The total weight of items does not fit in 32 bits");
    const std::int32_t total = *sum;
    if (total == 0) throw std::logic_error("The total weight of items is 0");
    std::int32_t r = random.Next(0, total);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto weight = static_cast<std::int32_t>(weightSelector(list[i]));
        if (r < weight) return T(list[i]);
        r -= weight;
    }
    return T{};
}

template <class List, class WeightSelector>
requires detail::IndexedList<const List>
auto SelectWeightedRandom(const List& list, WeightSelector weightSelector) {
    return SelectWeightedRandom(list, std::move(weightSelector), Randomizer());
}

// ---- Shuffle

// The lazy sequence of Shuffle: every enumeration copies the source again (when begin() is called)
// and draws new numbers, giving a uniformly chosen cyclic permutation (no element keeps its place
// when there are two or more). The source view and the generator must outlive the enumeration.
template <std::ranges::view Source>
class ShuffleSequence : public std::ranges::view_interface<ShuffleSequence<Source>> {
public:
    using Element = std::ranges::range_value_t<Source>;

    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;

        const Element& operator*() const { return _state->buffer[Current()]; }
        Iterator& operator++() {
            if (_state->i < _state->lastIndex) {
                _state->buffer[_state->j] = _state->buffer[_state->i];
                ++_state->i;
                Draw();
            } else {
                _state.reset();
            }
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& iterator, std::default_sentinel_t) { return !iterator._state; }

    private:
        friend class ShuffleSequence;
        struct State {
            std::vector<Element> buffer;
            std::size_t lastIndex = 0;
            std::size_t i = 0;
            std::size_t j = 0;
            IRandom* random = nullptr;
        };

        explicit Iterator(std::shared_ptr<State> state) : _state(std::move(state)) {
            if (_state->buffer.empty()) {
                _state.reset();
                return;
            }
            _state->lastIndex = _state->buffer.size() - 1;
            Draw();
        }
        std::size_t Current() const { return _state->i < _state->lastIndex ? _state->j : _state->lastIndex; }
        // The draw for position i; the last position takes what is left without a draw.
        void Draw() {
            if (_state->i >= _state->lastIndex) return;
            _state->j = static_cast<std::size_t>(_state->random->Next(
                static_cast<std::int32_t>(_state->i + 1), static_cast<std::int32_t>(_state->buffer.size())));
        }

        std::shared_ptr<State> _state;
    };

    ShuffleSequence(Source source, IRandom& random, std::shared_ptr<IRandom> owned = nullptr)
        : _source(std::move(source)), _random(&random), _owned(std::move(owned)) {}

    Iterator begin() const {
        auto state = std::make_shared<typename Iterator::State>();
        for (auto&& element : _source) state->buffer.push_back(element);
        state->random = _random;
        return Iterator(std::move(state));
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Source _source;
    IRandom* _random;
    std::shared_ptr<IRandom> _owned;
};

// A lazy shuffle drawing from random. Nothing of the source is read before begin().
template <std::ranges::viewable_range Sequence>
auto Shuffle(Sequence&& source, IRandom& random) {
    using View = std::views::all_t<Sequence>;
    return ShuffleSequence<View>(std::views::all(std::forward<Sequence>(source)), random);
}

// A lazy shuffle with a generator of its own, seeded from the system.
template <std::ranges::viewable_range Sequence>
auto Shuffle(Sequence&& source) {
    using View = std::views::all_t<Sequence>;
    auto owned = detail::NewSystemSeededRandom();
    auto& random = *owned;
    return ShuffleSequence<View>(std::views::all(std::forward<Sequence>(source)), random, std::move(owned));
}

}  // namespace ListExtensions

}  // namespace landrix
