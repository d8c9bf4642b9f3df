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

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreGame/GameResources/LevelGoalCondition.h"
#include "Scripts/CoreGame/Relief/ReliefTypeExtension.h"
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"
#include "core/Utilities/Random/Random.h"
#include "engine/anim/Tweens.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingWallet.h"

namespace landrix {
namespace {

enum class Outcome { Playing, Won, NoFigureFits, NoFiguresLeft };

// How the scripted player picks a move: the first place the first fitting tray figure fits; or
// the place that credits the most still-needed resources (the first such, on a tie), keeping
// buildings from being spent on a single cell while more is needed; or a search over the tray
// played in either order (see `BoardModel`), taking the most goal progress, then the most cells
// left empty, then the tightest packing.
enum class Player { FirstFit, Patient, Search };

// The search player's picture of the board: what each cell holds and the buildings waiting with
// their reach, resolved as a landing resolves it (buildings take the land in reach and leave with
// it; land is taken by the first waiting building that reaches it). Lines never clear anything:
// the player plans for burning being off.
class BoardModel {
public:
    struct Gain {
        double progress = 0;
        int freed = 0;
        int packing = 0;
        bool operator<(const Gain& other) const {
            if (progress != other.progress) return progress < other.progress;
            if (freed != other.freed) return freed < other.freed;
            return packing < other.packing;
        }
        Gain operator+(const Gain& other) const {
            return {progress + other.progress, freed + other.freed, packing + other.packing};
        }
    };

    BoardModel(Vec2Int count, const BuildingsConfig& buildings) : _count(count), _buildings(&buildings) {
        _cells.assign(static_cast<std::size_t>(count.x * count.y), ReliefType::None);
    }

    void Set(Vec2Int cell, ReliefType relief) { _cells[Index(cell)] = relief; }
    void Wait(Vec2Int cell, ReliefType building, const std::vector<Vec2Int>& reach) {
        _waiting.push_back({cell, building, reach});
    }
    void Need(ResourceType resource, double missing) { _missing[resource] = missing; }
    bool GoalMet() const {
        return std::all_of(_missing.begin(), _missing.end(),
                           [](const auto& entry) { return entry.second <= 0; });
    }

    bool Fits(const std::vector<Vec2Int>& offsets, Vec2Int at) const {
        for (const auto offset : offsets) {
            const Vec2Int cell(at.x + offset.x, at.y + offset.y);
            if (!Inside(cell) || _cells[Index(cell)] != ReliefType::None) return false;
        }
        return true;
    }

    // Lands the figure and resolves the turn; returns what it gained.
    Gain Land(const std::vector<Vec2Int>& offsets, Vec2Int at, ReliefType relief) {
        std::vector<Vec2Int> cells;
        for (const auto offset : offsets) cells.emplace_back(at.x + offset.x, at.y + offset.y);
        for (const auto cell : cells) Set(cell, relief);
        std::vector<Vec2Int> removed;
        const auto take = [&](Vec2Int cell) {
            if (std::find(removed.begin(), removed.end(), cell) != removed.end()) return;
            removed.push_back(cell);
        };
        double credited = 0;
        const auto credit = [&](ReliefType land, float rate) {
            auto found = _missing.find(ReliefTypeExtension::GetResourceType(land));
            if (found == _missing.end() || found->second <= 0) return;
            credited += std::min<double>(rate, found->second);
            found->second -= rate;
        };
        if (const auto* data = _buildings->GetBuildingData(relief)) {
            for (const auto cell : cells) {
                const auto reach = Reach(*data, cell);
                bool consumed = false;
                for (const auto reached : reach) {
                    const ReliefType land = _cells[Index(reached)];
                    for (const auto& recipe : data->RecipeBook) {
                        if (recipe.SourceReliefType != land) continue;
                        credit(land, recipe.ExchangeRate);
                        take(reached);
                        consumed = true;
                        break;
                    }
                }
                if (consumed) {
                    take(cell);
                } else {
                    _waiting.push_back({cell, relief, reach});
                }
            }
        } else {
            std::vector<std::size_t> spent;
            for (const auto cell : cells) {
                for (std::size_t i = 0; i < _waiting.size(); ++i) {
                    const auto& building = _waiting[i];
                    const auto* data = _buildings->GetBuildingData(building.relief);
                    const auto recipe =
                        std::find_if(data->RecipeBook.begin(), data->RecipeBook.end(),
                                     [&](const Recipe& r) { return r.SourceReliefType == relief; });
                    if (recipe == data->RecipeBook.end()) continue;
                    if (std::find(building.reach.begin(), building.reach.end(), cell) == building.reach.end())
                        continue;
                    credit(relief, recipe->ExchangeRate);
                    take(cell);
                    if (std::find(spent.begin(), spent.end(), i) == spent.end()) spent.push_back(i);
                    break;
                }
            }
            std::sort(spent.rbegin(), spent.rend());
            for (const auto i : spent) {
                take(_waiting[i].cell);
                _waiting.erase(_waiting.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        for (const auto cell : removed) Set(cell, ReliefType::None);
        _waiting.erase(
            std::remove_if(_waiting.begin(), _waiting.end(),
                           [&](const Waiting& w) { return _cells[Index(w.cell)] == ReliefType::None; }),
            _waiting.end());
        Gain gain{credited, static_cast<int>(removed.size()) - static_cast<int>(cells.size()), 0};
        // Land that stays packs against walls and other blocks, so the empty cells stay together.
        for (const auto cell : cells) {
            if (_cells[Index(cell)] == ReliefType::None) continue;
            for (const Vec2Int d : {Vec2Int(1, 0), Vec2Int(-1, 0), Vec2Int(0, 1), Vec2Int(0, -1)}) {
                const Vec2Int next(cell.x + d.x, cell.y + d.y);
                gain.packing += !Inside(next) || _cells[Index(next)] != ReliefType::None;
            }
        }
        return gain;
    }

    std::vector<Vec2Int> Reach(const BuildingData& data, Vec2Int cell) const {
        std::unordered_set<Vec2Int> reach;
        StackelGridAreaUtils::FillHighlightIndexesHorizontally(_count, cell, data.AffectedRangeHorizontal,
                                                               reach);
        StackelGridAreaUtils::FillHighlightIndexesVertically(_count, cell, data.AffectedRangeVertical, reach);
        StackelGridAreaUtils::FillHighlightIndexesDiagonally(_count, cell, data.AffectedRangeDiagonal, reach);
        std::vector<Vec2Int> sorted(reach.begin(), reach.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](Vec2Int a, Vec2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
        return sorted;
    }

private:
    struct Waiting {
        Vec2Int cell;
        ReliefType relief;
        std::vector<Vec2Int> reach;
    };

    bool Inside(Vec2Int cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < _count.x && cell.y < _count.y;
    }
    std::size_t Index(Vec2Int cell) const { return static_cast<std::size_t>(cell.y * _count.x + cell.x); }

    Vec2Int _count;
    const BuildingsConfig* _buildings;
    std::vector<ReliefType> _cells;
    std::vector<Waiting> _waiting;
    std::map<ResourceType, double> _missing;
};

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
        _landing = _grid.FigureLanded().Subscribe(
            [this](const FigureLandResult& result) { OnFigureLanded(result); });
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
                    for (const auto& recipe : data->RecipeBook)
                        score += recipe.SourceReliefType == block->ReliefType();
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

    BoardModel Model() const {
        const Vec2Int count = _size.CellsCount();
        BoardModel model(count, _content.Buildings);
        for (int x = 0; x < count.x; ++x) {
            for (int y = 0; y < count.y; ++y) {
                if (const auto* block = _grid.GetBlockByIndex(Vec2Int(x, y)))
                    model.Set({x, y}, block->ReliefType());
            }
        }
        for (const auto& building : _terraforming.LandedBuildings()) {
            model.Wait({building.Info.XCoord, building.Info.YCoord}, building.Info.Block->ReliefType(),
                       building.AffectedCoords);
        }
        for (const auto& goal : _level.Goal.ResourceToCollect) {
            model.Need(goal.Type,
                       (Decimal(goal.Count) - _collector.GetResourceProgress(goal.Type)).ToDouble());
        }
        return model;
    }

    // Every tray figure first, and after it the best place of each other figure still in the tray;
    // a first move that leaves the other figure no place at all is a loss and comes last.
    std::optional<Move> Search() {
        const Vec2Int count = _size.CellsCount();
        const auto tray = _queue.ActiveQueueFigures();
        std::vector<std::vector<Vec2Int>> offsets;
        for (auto* figure : tray) offsets.push_back(CellsOf(*figure, {0, 0}));
        const BoardModel root = Model();
        std::optional<Move> best;
        std::optional<BoardModel::Gain> bestValue;
        bool bestKeepsPlaying = false;
        for (std::size_t f = 0; f < tray.size(); ++f) {
            for (int y = 0; y < count.y; ++y) {
                for (int x = 0; x < count.x; ++x) {
                    if (!root.Fits(offsets[f], {x, y})) continue;
                    BoardModel after = root;
                    const auto first = after.Land(offsets[f], {x, y}, tray[f]->ReliefType());
                    bool stuck = false;
                    BoardModel::Gain value = first;
                    for (std::size_t g = 0; g < tray.size(); ++g) {
                        if (g == f) continue;
                        std::optional<BoardModel::Gain> second;
                        for (int y2 = 0; y2 < count.y; ++y2) {
                            for (int x2 = 0; x2 < count.x; ++x2) {
                                if (!after.Fits(offsets[g], {x2, y2})) continue;
                                BoardModel next = after;
                                const auto gain = next.Land(offsets[g], {x2, y2}, tray[g]->ReliefType());
                                if (!second || *second < gain) second = gain;
                            }
                        }
                        if (second) {
                            value = value + *second;
                        } else {
                            stuck = true;
                        }
                    }
                    const bool keepsPlaying = !stuck || after.GoalMet();
                    if (!bestValue || bestKeepsPlaying < keepsPlaying ||
                        (bestKeepsPlaying == keepsPlaying && *bestValue < value)) {
                        bestValue = value;
                        bestKeepsPlaying = keepsPlaying;
                        best = Move{tray[f], {x, y}, 0};
                    }
                }
            }
        }
        return best;
    }

    std::optional<Move> Choose(Player player) {
        if (player == Player::Search) return Search();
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
    LinesComboProcessor _linesCombo{_content.LinesCombo, _size,      _grid,     _wallet,
                                    _analytics,          _arguments, _localizer};
    CollectBlockInBuildingProcessor _collect{_content.CollectBlockInBuilding};
    BurningCellsProcessor _burning{_content.BurningCells};
    BuildingsFlyAwayProcessor _flyAway{_content.ParachuteView, _visualRandom};
    FieldProcessor _field{_linesCombo, _size, _grid, _terraforming, _features, _collect, _burning, _flyAway};
    BoardStepsProvider _steps;
    FigureQueue _queue{_content.Queue, _content.Figures,  _factory,    _size,
                       _steps,         _lifetime.Token(), _queueRandom};
    StackelBoardInitializer _initializer{_size,           _grid,     _factory, _content.Figures,
                                         _content.Levels, _arguments};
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

std::ostream& operator<<(std::ostream& out, const PlaythroughCase& c) {
    return out << c.name;
}

class LevelPlaythroughTest : public ::testing::Test {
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

class LevelPlaythroughCaseTest : public LevelPlaythroughTest,
                                 public ::testing::WithParamInterface<PlaythroughCase> {};

const PlaythroughCase playthroughCases[] = {
    {"TheQuarryLevelIsWonWithBuildingsFromTheQueue", 4, 2024, false, Player::Patient, Outcome::Won},
    {"AMixedLevelIsWonWithFilledLinesBurningAway", 6, 7, true, Player::Patient, Outcome::Won},
    {"AFourResourceLevelIsLostWhenNoTrayFigureFits", 12, 7, false, Player::Patient, Outcome::NoFigureFits},
    {"CarelessPlayIsLostWhenNoTrayFigureFits", 1, 2024, false, Player::FirstFit, Outcome::NoFigureFits},
};

TEST_P(LevelPlaythroughCaseTest, PlaysTheShippedLevelToItsEnd) {
    const PlaythroughCase& c = GetParam();
    LevelRun run(*content, c.level, c.seed);
    run.Features().IsBurningFilledLinesEnabled = c.burning;

    ASSERT_EQ(run.Play(c.player), c.outcome) << "after " << run.Drops() << " landings";

    // Every credit was reported once, and the reports add up to the progress.
    std::map<std::string, Decimal> reported;
    for (const auto& logged : run.Analytics().Events) {
        if (logged.Name != "Resource Collect") continue;
        reported[std::get<std::string>(logged.Parameters[1].Value)] +=
            std::get<Decimal>(logged.Parameters[2].Value);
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
    for (const auto& entry : goal)
        met &= run.Collector().GetResourceProgress(entry.Type) >= Decimal(entry.Count);
    EXPECT_EQ(met, c.outcome == Outcome::Won);
    if (c.outcome == Outcome::NoFigureFits) {
        EXPECT_GT(run.FiguresLeft(), 0);
        EXPECT_FALSE(run.AnyTrayFigureFits());
        EXPECT_FALSE(run.HasAnyMove()) << "the player finds no place either";
    }
}

// The board as rows of letters, row 0 first: each block's first letter, '.' for an empty cell.
std::string Picture(const StackelGridArea& grid) {
    std::string picture;
    const Vec2Int count = grid.CellsCount();
    for (int y = 0; y < count.y; ++y) {
        picture += '\n';
        for (int x = 0; x < count.x; ++x) {
            const auto* block = grid.GetBlockByIndex(x, y);
            picture += block ? ToString(block->ReliefType())[0] : '.';
        }
    }
    return picture + '\n';
}

// With burning off (the default) only buildings clear the board, so every shipped level must be
// won by consuming land alone; the search player does it on each level's own seed, with no revive.
TEST_F(LevelPlaythroughTest, EveryShippedLevelIsWonWithBurningOff) {
    for (std::size_t i = 0; i < content->Levels.Levels.size(); ++i) {
        const int level = static_cast<int>(i);
        LevelRun run(*content, level, 100u + static_cast<unsigned>(level));
        ASSERT_FALSE(run.Features().IsBurningFilledLinesEnabled);
        const Outcome outcome = run.Play(Player::Search);
        std::string progress;
        for (const auto& entry : content->Levels.Levels[i].Goal.ResourceToCollect) {
            progress += std::string(" ") + std::string(ToString(entry.Type)) + " " +
                        std::to_string(run.Collector().GetResourceProgress(entry.Type).ToDouble()) + "/" +
                        std::to_string(entry.Count);
        }
        EXPECT_EQ(outcome, Outcome::Won)
            << Picture(run.Grid()) << "Levels[" << i << "] ends after " << run.Drops() << " landings with "
            << run.FiguresLeft() << " figure(s) left," << progress;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythroughCaseTest, ::testing::ValuesIn(playthroughCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace landrix
