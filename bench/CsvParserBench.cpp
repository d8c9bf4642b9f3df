// Reading CSV text grows linearly with its size, also when one quoted field spans many lines.
#include <benchmark/benchmark.h>

#include <string>

#include "Scripts/CoreIntegration/CSVParser/CSVParser.h"

namespace {

// The last field of each row holds a comma and doubled quotes, so the quoted path of the parser is
// exercised on every line; unescaped, it reads: a "b", c.
std::string Rows(int count) {
    std::string text = "id,name,\"note, quoted\"\n";
    for (int i = 0; i < count; ++i) text += std::to_string(i) + ",name " + std::to_string(i) + ",\"a \"\"b\"\", c\"\n";
    return text;
}

// The count sets the lines inside a single quoted field, so the table stays at one record while
// the text grows.
std::string OneLongField(int lines) {
    std::string text = "title\n\"";
    for (int i = 0; i < lines; ++i) text += "line of a long quoted field, with commas\n";
    return text + "\"\n";
}

void BM_LoadTableFromTextRows(benchmark::State& state) {
    const std::string text = Rows(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(landrix::CSVParser::LoadTableFromText(text, true));
    state.SetComplexityN(state.range(0));
}
// Runs 256, 1024, 4096, 16384 and 65536 rows and fits the times to a linear curve.
BENCHMARK(BM_LoadTableFromTextRows)->RangeMultiplier(4)->Range(256, 65536)->Complexity(benchmark::oN);

void BM_LoadTableFromTextOneLongField(benchmark::State& state) {
    const std::string text = OneLongField(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(landrix::CSVParser::LoadTableFromText(text, true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadTableFromTextOneLongField)->RangeMultiplier(4)->Range(256, 65536)->Complexity(benchmark::oN);

}  // namespace
