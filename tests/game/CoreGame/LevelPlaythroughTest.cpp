// Shipped levels played from their content to their end through the board alone: the grid, the
// figure queue and the turn resolution, with a scripted player, on seeded random sources. The
// landing flow follows the level controller's: count the drop, resolve the turn, test the goal,
// take the figure out of the tray, then test whether any tray figure still fits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Utilities/Random/Random.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreGame/GameResources/LevelGoalCondition.h"
#include "Scripts/CoreGame/Relief/ReliefTypeExtension.h"
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingWallet.h"

namespace landrix {
namespace {

enum class Outcome { Playing, Won, NoFigureFits, NoFiguresLeft };

// How the scripted player picks a move: the first place the first fitting tray figure fits, or
// the place that credits the most still-needed resources (the first such, on a tie), keeping
// buildings from being spent on a single cell while more is needed.
enum class Player { FirstFit, Patient };

struct Move {
    Figure* figure = nullptr;
    Vec2Int cell;
    int score = -1;
};

class LevelRun {
public:
    LevelRun(const CoreGameContent& content, int levelIndex, unsigned seed)
        : _content(content),
          _level(content.Levels.Levels.at(static_cast<std::size_t>(levelIndex))),
          _arguments(levelIndex, false),
          _size(_level.BoardSize, Vec3()),
          _meshRandom(seed),
          _queueRandom(seed + 1),
          _visualRandom(seed + 2) {
        _scenes.CreateScene("Level");
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.SetTag(Camera::MainCameraTag);
        cameraObject.GetTransform().SetPositionAndRotation(Vec3(0, 20, 0), Quaternion::Euler(90, 0, 0));
        cameraObject.AddComponent<Camera>().SetOrthographic(true);

        // In the level controller's order: the goal is observed before the board is resolved.
        _goal.Construct(_collector);
        _goal.Initialize(_level.Goal);
        _steps.SetSteps(_level.BoardStepsCollections);
        _landing = _grid.FigureLanded().Subscribe([this](const FigureLandResult& result) { OnFigureLanded(result); });
        _initializer.Initialize();
        _queue.Initialize(Vec3(0, 0, -6), Vec2Int(9, 2));
        _queue.SetupQueue();
        _field.Initialize();
    }
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;
    ~LevelRun() { _lifetime.Cancel(); }

    // Plays until the level ends (or `maxMoves`), then lets the last animations finish.
    Outcome Play(Player player, int maxMoves = 500) {
        if (Won()) _outcome = Outcome::Won;
        while (_outcome == Outcome::Playing && _drops < maxMoves) {
            const auto move = Choose(player);
            if (!move) {
                ADD_FAILURE() << "the fit test said a figure fits, but no place was found";
                break;
            }
            Place(*move);
        }
        for (int i = 0; i < 1000 && !AllTurnsDone(); ++i) _loop.Frame();
        EXPECT_TRUE(AllTurnsDone()) << "every turn's animations end";
        for (const auto& turn : _turns) EXPECT_FALSE(turn.IsFaulted()) << "a turn failed";
        return _outcome;
    }

    int Drops() const { return _drops; }
    const ResourceCollector& Collector() const { return _collector; }
    const testing::RecordingWallet& Wallet() const { return _wallet; }
    const testing::RecordingAnalytics& Analytics() const { return _analytics; }
    const StackelGridArea& Grid() const { return _grid; }
    int FiguresLeft() const { return _queue.TotalFiguresLeftRx().Value(); }
    FeaturesConfig& Features() { return _features; }

    // Whether the player finds a place for some tray figure.
    bool HasAnyMove() { return Choose(Player::FirstFit).has_value(); }

    // Whether the fit test passes some tray figure on the board as it is.
    bool AnyTrayFigureFits() {
        for (auto* figure : _queue.ActiveQueueFigures()) {
            if (_checker.IsFigurePlacementPossible(*figure)) return true;
        }
        return false;
    }

private:
    bool Won() const { return _goal.IsCompleted()->Value(); }

    bool AllTurnsDone() const {
        for (const auto& turn : _turns) {
            if (!turn.IsCompleted()) return false;
        }
        return true;
    }

    // The level controller's landing flow, as far as the board goes.
    void OnFigureLanded(const FigureLandResult& result) {
        ++_drops;
        _turns.push_back(_field.ProcessField(result, _lifetime.Token()));
        if (Won()) {
            _outcome = Outcome::Won;
            return;
        }
        auto removal = _queue.RemoveFigure(*result.Figure);
        for (int i = 0; i < 1000 && !removal.IsCompleted(); ++i) _loop.Frame();
        if (_queue.TotalFiguresLeftRx().Value() >= 1) {
            if (!AnyTrayFigureFits()) _outcome = Outcome::NoFigureFits;
        } else {
            _outcome = Outcome::NoFiguresLeft;
        }
    }

    // The cells the figure's blocks cover when block 0 sits on `cell`, at full size.
    std::vector<Vec2Int> CellsOf(const Figure& figure, Vec2Int cell) const {
        std::vector<Vec2Int> cells;
        const Vec3 first = figure.Blocks()[0]->Position();
        const float scale = figure.LocalScale().x;
        for (const auto* block : figure.Blocks()) {
            const Vec3 d = block->Position() - first;
            cells.emplace_back(cell.x + static_cast<int>(std::lround(d.x / scale)),
                               cell.y - static_cast<int>(std::lround(d.z / scale)));
        }
        return cells;
    }

    bool Fits(const std::vector<Vec2Int>& cells) const {
        const Vec2Int count = _size.CellsCount();
        for (const auto cell : cells) {
            if (cell.x < 0 || cell.y < 0 || cell.x >= count.x || cell.y >= count.y) return false;
            if (_grid.GetBlockByIndex(cell)) return false;
        }
        return true;
    }

    // How much of the land's resource the goal still asks for.
    Decimal Missing(ReliefType land) const {
        const ResourceType resource = ReliefTypeExtension::GetResourceType(land);
        for (const auto& goal : _level.Goal.ResourceToCollect) {
            if (goal.Type == resource) return Decimal(goal.Count) - _collector.GetResourceProgress(resource);
        }
        return Decimal();
    }
    bool Needed(ReliefType land) const { return Missing(land) > Decimal(); }

    // Still-needed credits the landing would bring, as the terraforming will find them.
    int Score(const Figure& figure, const std::vector<Vec2Int>& cells) const {
        int score = 0;
        const ReliefType relief = figure.ReliefType();
        if (const auto* data = _content.Buildings.GetBuildingData(relief)) {
            for (const auto cell : cells) {
                std::unordered_set<Vec2Int> reach;
                StackelGridAreaUtils::FillHighlightIndexesHorizontally(_size.CellsCount(), cell,
                                                                       data->AffectedRangeHorizontal, reach);
                StackelGridAreaUtils::FillHighlightIndexesVertically(_size.CellsCount(), cell,
                                                                     data->AffectedRangeVertical, reach);
                StackelGridAreaUtils::FillHighlightIndexesDiagonally(_size.CellsCount(), cell,
                                                                     data->AffectedRangeDiagonal, reach);
                for (const auto reached : reach) {
                    const auto* block = _grid.GetBlockByIndex(reached);
                    if (!block || !Needed(block->ReliefType())) continue;
                    for (const auto& recipe : data->RecipeBook) score += recipe.SourceReliefType == block->ReliefType();
                }
            }
            return score;
        }
        if (!Needed(relief)) return 0;
        for (const auto cell : cells) {
            for (const auto& building : _terraforming.LandedBuildings()) {
                const auto* data = _content.Buildings.GetBuildingData(building.Info.Block->ReliefType());
                bool takes = false;
                for (const auto& recipe : data->RecipeBook) takes |= recipe.SourceReliefType == relief;
                const auto& reach = building.AffectedCoords;
                if (takes && std::find(reach.begin(), reach.end(), cell) != reach.end()) {
                    ++score;
                    break;
                }
            }
        }
        return score;
    }

    std::optional<Move> Choose(Player player) {
        std::optional<Move> best;
        const Vec2Int count = _size.CellsCount();
        for (auto* figure : _queue.ActiveQueueFigures()) {
            for (int x = 0; x < count.x; ++x) {
                for (int y = 0; y < count.y; ++y) {
                    const auto cells = CellsOf(*figure, {x, y});
                    if (!Fits(cells)) continue;
                    if (player == Player::FirstFit) return Move{figure, {x, y}, 0};
                    int score = Score(*figure, cells);
                    if (score == 1 && Missing(figure->ReliefType()) > Decimal(1)) score = -1;
                    if (!best || score > best->score) best = Move{figure, {x, y}, score};
                }
            }
        }
        return best;
    }

    // Picks the figure up, brings it to full size over the cell and lands it.
    void Place(const Move& move) {
        Figure& figure = *move.figure;
        figure.SetLocalScale(Vec3(1, 1, 1));
        const Vec3 target = _grid.GridIndexToWorldPosition(move.cell, 0.0f);
        const Vec3 first = figure.Blocks()[0]->Position();
        Vec3 position = figure.Position() + (target - first);
        position.y = 0;
        figure.SetPosition(position);
        _grid.AddFigureToLandedBlocks(figure);
    }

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
};

struct PlaythroughCase {
    const char* name;
    int level;
    unsigned seed;
    bool burning;
    Player player;
    Outcome outcome;
};

std::ostream& operator<<(std::ostream& out, const PlaythroughCase& c) { return out << c.name; }

class LevelPlaythroughTest : public ::testing::TestWithParam<PlaythroughCase> {
protected:
    static void SetUpTestSuite() {
        AssetCatalog catalog({LANDRIX_TEST_ASSETS_DIR});
        std::vector<std::string> errors;
        content = std::make_unique<CoreGameContent>(CoreGameContentReader::Load(catalog, errors));
        ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    }
    static void TearDownTestSuite() { content.reset(); }

    static inline std::unique_ptr<CoreGameContent> content;
};

const PlaythroughCase playthroughCases[] = {
    {"TheQuarryLevelIsWonWithBuildingsFromTheQueue", 4, 2024, false, Player::Patient, Outcome::Won},
    {"AMixedLevelIsWonWithFilledLinesBurningAway", 6, 7, true, Player::Patient, Outcome::Won},
    {"AFourResourceLevelIsLostWhenNoTrayFigureFits", 9, 7, true, Player::Patient, Outcome::NoFigureFits},
    {"CarelessPlayIsLostWhenNoTrayFigureFits", 1, 2024, false, Player::FirstFit, Outcome::NoFigureFits},
};

TEST_P(LevelPlaythroughTest, PlaysTheShippedLevelToItsEnd) {
    const PlaythroughCase& c = GetParam();
    LevelRun run(*content, c.level, c.seed);
    run.Features().IsBurningFilledLinesEnabled = c.burning;

    ASSERT_EQ(run.Play(c.player), c.outcome) << "after " << run.Drops() << " landings";

    // Every credit was reported once, and the reports add up to the progress.
    std::map<std::string, Decimal> reported;
    for (const auto& logged : run.Analytics().Events) {
        if (logged.Name != "Resource Collect") continue;
        reported[std::get<std::string>(logged.Parameters[1].Value)] += std::get<Decimal>(logged.Parameters[2].Value);
    }
    for (const auto& [type, total] : run.Collector().ResourcesProgress()) {
        if (total > Decimal()) {
            EXPECT_EQ(reported[std::string(ToString(type))], total) << ToString(type);
        }
    }
    // Nothing taken off the board lingers on it.
    const Vec2Int count = run.Grid().CellsCount();
    for (int x = 0; x < count.x; ++x) {
        for (int y = 0; y < count.y; ++y) {
            if (const auto* block = run.Grid().GetBlockByIndex(x, y)) {
                EXPECT_FALSE(block->IsDestroyed()) << x << "," << y;
            }
        }
    }
    for (const auto& paid : run.Wallet().Additions) {
        EXPECT_EQ(paid.Source.SourceType, "line_combo");
        EXPECT_EQ(paid.Currency, ToString(content->LinesCombo.RewardCurrencyType));
    }
    if (c.burning) {
        EXPECT_FALSE(run.Wallet().Additions.empty()) << "the level filled lines";
    }

    const auto& goal = content->Levels.Levels[static_cast<std::size_t>(c.level)].Goal.ResourceToCollect;
    bool met = true;
    for (const auto& entry : goal) met &= run.Collector().GetResourceProgress(entry.Type) >= Decimal(entry.Count);
    EXPECT_EQ(met, c.outcome == Outcome::Won);
    if (c.outcome == Outcome::NoFigureFits) {
        EXPECT_GT(run.FiguresLeft(), 0);
        EXPECT_FALSE(run.AnyTrayFigureFits());
        EXPECT_FALSE(run.HasAnyMove()) << "the player finds no place either";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythroughTest, ::testing::ValuesIn(playthroughCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace landrix
