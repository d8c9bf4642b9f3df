#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"
#include "core/Utilities/Random/Random.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/async/PlayerLoop.h"

namespace {

using namespace landrix;

const CoreGameContent& ShippedContent() {
    static const CoreGameContent content = [] {
        AssetCatalog catalog({LANDRIX_SOURCE_ASSETS_DIR});
        std::vector<std::string> errors;
        auto loaded = CoreGameContentReader::Load(catalog, errors);
        if (!errors.empty()) Log::Error("BoardBench: the shipped content has problems");
        return loaded;
    }();
    return content;
}

// The fit test for every shape in every quarter turn (32 tray figures) on a full-size board of the
// campaign. Arg 0: every cell whose column and row are both odd is taken (48 empty cells, no
// square fits: the search runs to its end for the shapes that need a 2 x 2 window); arg 1: a
// seeded random board with about 60 % of the cells taken.
void BM_FitTestOverEveryTrayFigure(benchmark::State& state) {
    const auto& content = ShippedContent();
    const Vec2Int cells = content.Levels.Levels.at(0).BoardSize;
    StackelGridSizeProvider size(cells, Vec3());
    StackelGridArea grid(size);
    Random random(99);
    Figure::Factory factory(content.Buildings, content.Reliefs, random);
    const auto* single = content.Figures.GetFigureData(FigureType::SingleBlock);
    for (int x = 0; x < cells.x; ++x) {
        for (int y = 0; y < cells.y; ++y) {
            const bool taken = state.range(0) == 0 ? (x % 2 == 1 && y % 2 == 1) : random.Next(0, 100) < 60;
            if (taken)
                grid.AddBlock({x, y},
                              *factory.Create(single->Prefab, ReliefType::Forest, false, false).Blocks()[0]);
        }
    }
    std::vector<Figure*> tray;
    for (const auto& data : content.Figures.Figures) {
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            auto& figure = factory.Create(data.Prefab, ReliefType::Plain, true, true);
            figure.SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
            figure.SetLocalScale(Vec3(0.5f, 0.5f, 0.5f));
            tray.push_back(&figure);
        }
    }
    FigurePossiblePlacementChecker checker(size, grid);
    for (auto _ : state) {
        int fitting = 0;
        for (const auto* figure : tray) fitting += checker.IsFigurePlacementPossible(*figure);
        benchmark::DoNotOptimize(fitting);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tray.size()));
}
BENCHMARK(BM_FitTestOverEveryTrayFigure)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Computing the whole queue of the campaign's longest level (a new queue each time; no tray slot,
// so nothing is dealt and only the computation is timed).
void BM_QueueOfTheLargestLevel(benchmark::State& state) {
    const auto& content = ShippedContent();
    PlayerLoop loop(std::make_shared<ManualClock>(1.0 / 60.0));
    const LevelData* largest = nullptr;
    BoardStepsProvider steps;
    int most = -1;
    for (const auto& level : content.Levels.Levels) {
        steps.SetSteps(level.BoardStepsCollections);
        if (steps.MaxStep() > most) {
            most = steps.MaxStep();
            largest = &level;
        }
    }
    steps.SetSteps(largest->BoardStepsCollections);
    QueueConfig noTray = content.Queue;
    noTray.MaxQueueSize = 0;
    StackelGridSizeProvider size(largest->BoardSize, Vec3());
    Random meshes(1);
    Random random(2024);
    Figure::Factory factory(content.Buildings, content.Reliefs, meshes);
    for (auto _ : state) {
        FigureQueue queue(noTray, content.Figures, factory, size, steps, CancellationToken(), random);
        queue.Initialize(Vec3(), Vec2Int(8, 2));
        queue.SetupQueue();
        benchmark::DoNotOptimize(queue.Queue().Count().Value());
    }
    state.SetItemsProcessed(state.iterations() * (most + 1));
    state.counters["steps"] = most + 1;
}
BENCHMARK(BM_QueueOfTheLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
