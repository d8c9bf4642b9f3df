/*
 * Measures how long one PlayerLoop frame takes to advance many running tweens, each writing its
 * own float.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/async/PlayerLoop.h"

namespace {

// One frame advancing 2,000 running float tweens (endless yoyo loops, so none ever ends).
void BM_FrameAdvancingRunningTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    landrix::PlayerLoop loop(std::make_shared<landrix::ManualClock>(1.0 / 60.0));
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
    std::vector<landrix::Tween> tweens;
    tweens.reserve(values.size());
    // The getter and setter hold references into values, which is sized up front and must not grow
    // while the tweens live.
    for (auto& value : values) {
        tweens.push_back(
            landrix::Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
                .SetEase(landrix::Ease::InOutSine)
                .SetLoops(-1, landrix::LoopType::Yoyo));
    }
    loop.RunFrame();
    for (auto _ : state) {
        loop.RunFrame();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    // Endless tweens do not finish by themselves; they are killed while the floats they refer to
    // still exist.
    landrix::Tweens::KillAll();
}
BENCHMARK(BM_FrameAdvancingRunningTweens)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
