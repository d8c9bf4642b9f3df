// Populating one record of 200 members (ints, floats, strings and bools in turn) from JSON.

#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <utility>

#include "engine/json/Json.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

constexpr std::size_t FieldCount = 200;

template <std::size_t I>
struct Slot {
    using Type = std::conditional_t<
        I % 4 == 0, int,
        std::conditional_t<I % 4 == 1, float, std::conditional_t<I % 4 == 2, std::string, bool>>>;
    Type Value{};
};

template <std::size_t... I>
struct WideOf : Slot<I>... {};

// Declared without a body because it is named only inside decltype, where the index pack is
// deduced from the sequence.
template <std::size_t... I>
WideOf<I...> MakeWide(std::index_sequence<I...>);

using Wide = decltype(MakeWide(std::make_index_sequence<FieldCount>()));

// The static local makes the description run once, however many benchmarks call this.
void DescribeWide() {
    static const bool described = [] {
        auto builder = Describe<Wide>("BenchWide");
        // The comma fold runs left to right, giving Field0 to Field199, the same keys SampleJson
        // writes.
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (builder.Field("Field" + std::to_string(I), &Slot<I>::Value), ...);
        }
        (std::make_index_sequence<FieldCount>());
        return true;
    }();
    (void)described;
}

// Follows the type order of Slot: Field4 gets the int 28, Field5 gets 5.25, Field6 a string and
// Field7 false, as 7 % 8 is not 3.
JsonValue SampleJson() {
    JsonValue json = JsonValue::object();
    for (std::size_t i = 0; i < FieldCount; ++i) {
        const std::string key = "Field" + std::to_string(i);
        switch (i % 4) {
            case 0:
                json[key] = static_cast<int>(i) * 7;
                break;
            case 1:
                json[key] = static_cast<double>(i) + 0.25;
                break;
            case 2:
                json[key] = "value number " + std::to_string(i);
                break;
            default:
                json[key] = i % 8 == 3;
                break;
        }
    }
    return json;
}

void PopulateParsedJson(benchmark::State& state) {
    DescribeWide();
    const JsonValue json = SampleJson();
    Wide record;
    for (auto _ : state) {
        auto report = Json::Populate(record, json);
        benchmark::DoNotOptimize(report);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FieldCount));
}
BENCHMARK(PopulateParsedJson);

void PopulateFromText(benchmark::State& state) {
    DescribeWide();
    // Serialised once outside the loop, so the timing covers reading the text and not producing
    // it.
    const std::string text = SampleJson().dump();
    Wide record;
    for (auto _ : state) {
        auto report = Json::PopulateFromText(record, text);
        benchmark::DoNotOptimize(report);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FieldCount));
}
BENCHMARK(PopulateFromText);

void WriteText(benchmark::State& state) {
    DescribeWide();
    Wide record;
    // A failed fill throws here, before anything is timed.
    Json::Populate(record, SampleJson()).ThrowIfFailed();
    for (auto _ : state) {
        auto text = Json::ToText(record);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(WriteText);

}  // namespace
}  // namespace landrix
