/*
 * Measures how long one PlayerLoop frame takes when every waiting coroutine resumes and suspends
 * again, with throughput counted per coroutine.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/async/PlayerLoop.h"
#include "engine/async/Waits.h"

namespace {

// One frame that resumes 10,000 coroutines suspended on NextFrame, each of which waits again.
void BM_FrameResumingNextFrameWaits(benchmark::State& state) {
    const int waiters = static_cast<int>(state.range(0));
    landrix::PlayerLoop loop(std::make_shared<landrix::ManualClock>());
    landrix::CancellationTokenSource stop;
    std::vector<landrix::Task<>> tasks;
    tasks.reserve(waiters);
    for (int i = 0; i < waiters; ++i) {
        // The token is a parameter, not a capture: the coroutine frame keeps its parameters, while
        // the lambda object dies with this statement.
        tasks.push_back([](landrix::CancellationToken token) -> landrix::Task<> {
            for (;;) co_await landrix::NextFrame(token);
        }(stop.Token()));
    }
    loop.RunFrame();
    for (auto _ : state) loop.RunFrame();
    state.SetItemsProcessed(state.iterations() * waiters);
    // Only cancellation can end the endless coroutines.
    stop.Cancel();
    loop.RunFrame();
}
BENCHMARK(BM_FrameResumingNextFrameWaits)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
