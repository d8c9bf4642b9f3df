#pragma once

// A shipped level played from its content to its end through the board alone — the grid, the
// figure queue and the turn resolution — by a scripted player, on seeded random sources. The
// landing flow follows the level controller's: count the drop, resolve the turn, test the goal,
// take the figure out of the tray, then test whether any tray figure still fits; when no figures
// are left a revive is taken while the level allows one (if asked to).

#include <optional>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingProcessor.h"
#include "Scripts/CoreGame/Buildings/TerraformingMaker.h"
#include "Scripts/CoreGame/Burning/BuildingsFlyAwayProcessor.h"
#include "Scripts/CoreGame/Burning/BurningCellsProcessor.h"
#include "Scripts/CoreGame/Configs/CoreGameContent.h"
#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/GameResources/LevelGoalCondition.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"
#include "Scripts/CoreGame/Rewards/LinesComboProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"
#include "Scripts/CoreGame/StackelQueue/BoardStepsProvider.h"
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"
#include "Scripts/CoreIntegration/Configs/FeaturesConfig.h"
#include "core/Utilities/Random/Random.h"
#include "engine/scene/SceneManager.h"
#include "simulation/SearchPlayer.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingWallet.h"

namespace landrix::simulation {

enum class Outcome { Playing, Won, NoFigureFits, NoFiguresLeft };

// How the scripted player picks a move:
// - FirstFit: the first place the first fitting tray figure fits;
// - Random: a place of a tray figure chosen uniformly among every place any of them fits;
// - Greedy: the place that credits the most still-needed resources (the first such, on a tie),
//   keeping buildings from being spent on a single cell while more is needed;
// - Search: the SearchPlayer's move.
enum class Player { FirstFit, Random, Greedy, Search };

const char* ToString(Player player);
const char* ToString(Outcome outcome);

struct RunResult {
    Outcome outcome = Outcome::Playing;
    int drops = 0;
    // Figures left in the tray and the queue when the level ended.
    int figuresLeft = 0;
    int revivesTaken = 0;
    // Faults of the run itself (a turn that failed, animations that never end, a fit test the
    // player disagrees with); empty for a sound run.
    std::vector<std::string> problems;
};

class LevelRun {
public:
    // The content must outlive the run.
    LevelRun(const CoreGameContent& content, int levelIndex, unsigned seed);
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;
    ~LevelRun();

    // Plays until the level ends (or `maxMoves`), then lets the last animations finish.
    RunResult Play(Player player, bool takeRevives = false, int maxMoves = 500);

    const ResourceCollector& Collector() const { return _collector; }
    const testing::RecordingWallet& Wallet() const { return _wallet; }
    const testing::RecordingAnalytics& Analytics() const { return _analytics; }
    const StackelGridArea& Grid() const { return _grid; }
    int FiguresLeft() const { return _queue.TotalFiguresLeftRx().Value(); }
    FeaturesConfig& Features() { return _features; }

    // Whether the player finds a place for some tray figure.
    bool HasAnyMove();
    // Whether the fit test passes some tray figure on the board as it is.
    bool AnyTrayFigureFits();
    // The board as rows of letters, row 0 first: each block's first letter, '.' for an empty cell.
    std::string Picture() const;

private:
    struct Move {
        Figure* figure = nullptr;
        Vec2Int cell;
        int score = -1;
    };

    bool Won() const { return _goal.IsCompleted()->Value(); }
    bool AllTurnsDone() const;
    void OnFigureLanded(const FigureLandResult& result);
    void Revive();
    bool Fits(const std::vector<Vec2Int>& cells) const;
    Decimal Missing(ReliefType land) const;
    int Score(const Figure& figure, const std::vector<Vec2Int>& cells) const;
    std::optional<Move> Choose(Player player);
    void Place(const Move& move);

    const CoreGameContent& _content;
    const LevelData& _level;
    CoreModuleArguments _arguments;
    testing::ManualLoop _loop{0.02};
    SceneManager _scenes;
    StackelGridSizeProvider _size;
    StackelGridArea _grid{_size};
    Random _meshRandom;
    Random _queueRandom;
    Random _visualRandom;
    Random _playerRandom;
    testing::RecordingWallet _wallet;
    testing::RecordingAnalytics _analytics;
    testing::KeyLocalizer _localizer;
    FeaturesConfig _features;
    CancellationTokenSource _lifetime;
    Figure::Factory _factory{_content.Buildings, _content.Reliefs, _meshRandom};
    ResourceCollector _collector{_arguments, _analytics};
    TerraformingMaker _terraforming{_grid, _content.Buildings, _collector};
    LevelGoalCondition _goal;
    LinesComboProcessor _linesCombo{_content.LinesCombo, _size, _grid, _wallet, _analytics, _arguments, _localizer};
    CollectBlockInBuildingProcessor _collect{_content.CollectBlockInBuilding};
    BurningCellsProcessor _burning{_content.BurningCells};
    BuildingsFlyAwayProcessor _flyAway{_content.ParachuteView, _visualRandom};
    FieldProcessor _field{_linesCombo, _size, _grid, _terraforming, _features, _collect, _burning, _flyAway};
    BoardStepsProvider _steps;
    FigureQueue _queue{_content.Queue, _content.Figures, _factory, _size, _steps, _lifetime.Token(), _queueRandom};
    StackelBoardInitializer _initializer{_size, _grid, _factory, _content.Figures, _content.Levels, _arguments};
    FigurePossiblePlacementChecker _checker{_size, _grid};
    Subscription _landing;
    std::vector<Task<>> _turns;
    Outcome _outcome = Outcome::Playing;
    int _drops = 0;
    bool _takeRevives = false;
    int _revivesLeft = 0;
    int _revivesTaken = 0;
    std::vector<std::string> _problems;
};

}  // namespace landrix::simulation
