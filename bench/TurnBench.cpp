// One turn on a full 8 x 8 board: an O of forest lands in the last four free cells, beside a
// waiting sawmill among five waiting windmills. It fills rows 0 and 1 and columns 6 and 7; the
// sawmill takes two of the forests and leaves, the four lines pay once, and their land (23 cells)
// burns. Measured: the turn's synchronous part (everything up to ProcessField's first wait), and
// the whole turn with its animations played out frame by frame.

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/App/Wallet/IWallet.h"
#include "core/Utilities/Random/Random.h"
#include "engine/async/PlayerLoop.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Relief/ReliefsConfig.h"
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"
#include "support/KeyLocalizer.h"

namespace landrix {
namespace {

// Sums whatever is added, refuses every removal and reports a zero balance, so the balance never
// reflects the sum.
struct CountingWallet final : IWallet {
    void Add(std::string_view, double value, const SourceData&) override { total += value; }
    bool Remove(std::string_view, double, const SourceData&) override { return false; }
    std::int32_t GetBalance(std::string_view) override { return 0; }
    double total = 0;
};

struct CountingAnalytics final : IAnalyticsService {
    void LogEvent(const AnalyticsEvent&) override { ++count; }
    int count = 0;
};

// The board holds no Plain, so the windmills find nothing to take during the turn; only the
// sawmill, which takes Forest, can be served.
BuildingsConfig Buildings() {
    BuildingsConfig config;
    config.Buildings = {
        {ReliefType::BuildingSawmill, {{ReliefType::Forest, 1.0f}}, "Sawmill", 1, 1, 1},
        {ReliefType::BuildingWindmill, {{ReliefType::Plain, 1.0f}}, "Windmill", 1, 1, 1},
    };
    return config;
}

ReliefsConfig Reliefs() {
    ReliefsConfig config;
    for (const auto land : {ReliefType::Plain, ReliefType::Forest, ReliefType::Mountains, ReliefType::River}) {
        config.ReliefMeshesData.push_back({land, {"Box"}, {"Relief"}});
    }
    return config;
}

// Row 0 first; '.' is where the forest lands. No land a building takes lies in its reach.
const char* const kBoard[] = {
    "MRMRMR..", "MRMRMs..", "MwMRMRMR", "RMRMwMRM", "MRMRMRMw", "RwRMRMRM", "MRMwMRwR", "RMRMRMRM",
};

// Other characters, '.' included, give None, which World leaves as a free cell.
ReliefType ReliefOf(char c) {
    switch (c) {
        case 'M': return ReliefType::Mountains;
        case 'R': return ReliefType::River;
        case 's': return ReliefType::BuildingSawmill;
        case 'w': return ReliefType::BuildingWindmill;
        default: return ReliefType::None;
    }
}

FeaturesConfig BurningOn() {
    FeaturesConfig features;
    features.IsBurningFilledLinesEnabled = true;
    return features;
}

// Members are built in declaration order and many are given earlier ones, so reordering them can
// hand a processor an object that does not exist yet; destruction runs in reverse. The landing
// subscription captures this, so a World must stay at the address where it was built.
struct World {
    PlayerLoop loop{std::make_shared<ManualClock>(1.0 / 60.0)};
    SceneManager scenes;
    StackelGridSizeProvider size{Vec2Int(8, 8), Vec3()};
    StackelGridArea grid{size};
    BuildingsConfig buildings = Buildings();
    ReliefsConfig reliefs = Reliefs();
    // The fixed seed starts each World from the same random state, which keeps iterations
    // comparable.
    Random random{5};
    Figure::Factory factory{buildings, reliefs, random};
    // Adding to the end of a deque leaves references to its existing elements valid, where a
    // growing vector could move them.
    std::deque<FigureTemplate> templates;
    CountingWallet wallet;
    CountingAnalytics analytics;
    testing::KeyLocalizer localizer;
    CoreModuleArguments arguments{0, false};
    FeaturesConfig features = BurningOn();
    LinesComboConfig linesComboConfig;
    CollectBlockInBuildingConfig collectConfig;
    BurningCellsConfig burningConfig;
    ParachuteViewConfig parachuteConfig;
    ResourceCollector collector{arguments, analytics};
    TerraformingMaker terraforming{grid, buildings, collector};
    LinesComboProcessor linesCombo{linesComboConfig, size, grid, wallet, analytics, arguments, localizer};
    CollectBlockInBuildingProcessor collect{collectConfig};
    BurningCellsProcessor burning{burningConfig};
    BuildingsFlyAwayProcessor flyAway{parachuteConfig, random};
    FieldProcessor field{linesCombo, size, grid, terraforming, features, collect, burning, flyAway};
    CancellationTokenSource level;
    FigureLandResult landed;
    Subscription landing = grid.FigureLanded().Subscribe([this](const FigureLandResult& r) { landed = r; });

    World() {
        scenes.CreateScene("Level");
        auto& camera = GameObject::Create("Camera");
        camera.SetTag(Camera::MainCameraTag);
        camera.GetTransform().SetPositionAndRotation(Vec3(0, 10, 0), Quaternion::Euler(90, 0, 0));
        camera.AddComponent<Camera>().SetOrthographic(true);
        linesComboConfig.BaseRewardAmount = 10;
        linesComboConfig.ScaleDuration = 0.2f;
        linesComboConfig.VerticalMoveDuration = 0.5f;
        parachuteConfig.BuildingFlyAwayDirections = {Vec2(1, 0)};
        parachuteConfig.BuildingGoUpDuration = 0.3f;
        parachuteConfig.BuildingFlyAwayDuration = 0.5f;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The row is the first index and the column the second: kBoard[1][5] is 's', so
                // the sawmill stands at x = 5, y = 1.
                const ReliefType relief = ReliefOf(kBoard[y][x]);
                if (relief == ReliefType::None) continue;
                grid.AddBlock({x, y}, *Make({Vec3()}, relief).Blocks()[0]);
            }
        }
        field.Initialize();
    }
    // A destructor body runs before the members are destroyed, so a turn still waiting on this
    // token is cancelled while the grid and the processors exist. The benchmarks reset the World
    // while their turn object is still in scope.
    ~World() { level.Cancel(); }

    Figure& Make(std::vector<Vec3> blocks, ReliefType relief) {
        auto& prefab = templates.emplace_back();
        prefab.FigureType = FigureType::ShapeO;
        prefab.Blocks = std::move(blocks);
        return factory.Create(prefab, relief, false, false);
    }

    // The result arrives through the landing subscription, which stores it in landed, so this
    // relies on FigureLanded firing before AddFigureToLandedBlocks returns. The cells are first
    // turned into world positions at height 0, because a template holds positions.
    FigureLandResult LandForest() {
        std::vector<Vec3> blocks;
        for (const Vec2Int cell : {Vec2Int(6, 0), Vec2Int(7, 0), Vec2Int(6, 1), Vec2Int(7, 1)}) {
            blocks.push_back(grid.GridIndexToWorldPosition(cell, 0.0f));
        }
        grid.AddFigureToLandedBlocks(Make(std::move(blocks), ReliefType::Forest));
        return landed;
    }
};

// The board after the turn: the sawmill, its two forests and the burned land are gone.
constexpr int kEmptyAfterTurn = 26;

// A turn changes the board, so each iteration needs a fresh World; building, landing, checking and
// teardown happen with the timer paused. The 26 free cells expected afterwards: two rows and two
// columns cover 16 + 12 = 28 cells, and the windmills at (7, 4) and (6, 6) stay.
void BM_TurnSynchronousPart(benchmark::State& state) {
    int empty = kEmptyAfterTurn;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        const auto result = world->LandForest();
        state.ResumeTiming();
        auto turn = world->field.ProcessField(result, world->level.Token());
        benchmark::DoNotOptimize(turn);
        state.PauseTiming();
        // A turn that completes without waiting counts as a failure. The board is read only while
        // empty still holds the expected value, so the first wrong result survives later
        // iterations and is reported after the loop.
        if (turn.IsCompleted()) empty = -1;
        if (empty == kEmptyAfterTurn) empty = world->grid.GetEmptyBlocksCount();
        world.reset();
        state.ResumeTiming();
    }
    if (empty != kEmptyAfterTurn) state.SkipWithError("the turn did not resolve as expected");
}
BENCHMARK(BM_TurnSynchronousPart)->Unit(benchmark::kMicrosecond);

void BM_WholeTurnWithItsAnimations(benchmark::State& state) {
    int frames = 0;
    bool ended = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        const auto result = world->LandForest();
        state.ResumeTiming();
        auto turn = world->field.ProcessField(result, world->level.Token());
        // The cap keeps a turn that does not complete from hanging the benchmark. Completion is
        // tested before each frame, so frames ends as the number actually run; it restarts at zero
        // each iteration, and the reported counter is the last one's.
        for (frames = 0; !turn.IsCompleted() && frames < 1000; ++frames) world->loop.RunFrame();
        state.PauseTiming();
        // One unfinished turn leaves this false for the rest of the run.
        ended &= turn.IsCompleted();
        world.reset();
        state.ResumeTiming();
    }
    if (!ended) state.SkipWithError("the turn did not end");
    state.counters["frames"] = frames;
}
BENCHMARK(BM_WholeTurnWithItsAnimations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace landrix
